// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/movie/Movie.h"
#include "tiko-sim/movie/MovieFormat.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace tiko {

class FrameConverter;
class MovieEncoder;
class MovieOutput;

// A movie written frame by frame as the frames are made, in the format its file's name asks for
// (MovieFormatOf), and put in the file's place whole or not at all: it grows in a copy beside the
// file, as the settings file is replaced, and the old file stays as it was until the movie is
// finished, and where it cannot be.
class MovieWriter final : public Movie {
  public:
    using Frames = MovieFrames;

    // Starts the movie; empty, with the reason, where it cannot be started.
    static std::unique_ptr<MovieWriter> Start(const QString& path, const Frames& frames,
                                              QString& reason);
    // A movie not finished is dropped: its copy is removed and the old file left as it was.
    ~MovieWriter() override;

    QString AddFrame(const QImage& picture, int durationMs) override;
    QString Finish() override;

  private:
    MovieWriter(std::unique_ptr<MovieOutput> output, MovieFormat format);
    QString Because(const QString& problem) const;

    std::unique_ptr<MovieOutput> output_;
    MovieFormat format_;
    std::unique_ptr<MovieEncoder> encoder_;
    std::unique_ptr<FrameConverter> converter_;
    QSize pictures_;
    std::int64_t endMs_ = 0;              // where the next frame starts
    std::optional<std::int64_t> shownMs_; // where the last frame shown started
};

} // namespace tiko
