// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/movie/MovieFormat.h"

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tiko {

class FrameConverter;
class MovieEncoder;
class MovieOutput;

// A movie written frame by frame as the frames are made, in the format its file's name asks for
// (MovieFormatOf), and put in the file's place whole or not at all: it grows in a copy beside the
// file, as the settings file is replaced, and the old file stays as it was until the movie is
// finished, and where it cannot be.
class MovieWriter {
  public:
    // What the frames are: pictures of `size` pixels, shown `scale` times as large; `colours`
    // are every colour they hold, for a format with a palette (GIF, APNG), which shows any other
    // colour in the nearest of them.
    struct Frames {
        QSize size;
        int scale = 1;
        std::vector<QRgb> colours;
    };

    // Why no movie can be written at the path, said before any frame is made: its name asks
    // for no known format, or no regular file can be written there. Empty where one can.
    static QString WhyNotWritable(const QString& path);
    // Starts the movie; empty, with the reason, where it cannot be started.
    static std::unique_ptr<MovieWriter> Start(const QString& path, const Frames& frames,
                                              QString& reason);
    // A movie not finished is dropped: its copy is removed and the old file left as it was.
    ~MovieWriter();

    // The movie's frames' size in pixels: the pictures' enlarged, and made even for H.264.
    QSize Size() const { return size_; }
    // Adds the next frame, a picture of the frames' size that lasts `durationMs` (at least 1)
    // on screen. Empty where done, else the reason, and then the movie cannot go on.
    QString AddFrame(const QImage& picture, int durationMs);
    // Ends the movie and puts it in the file's place. Empty where done, else the reason, and
    // then the old file is left as it was.
    QString Finish();

  private:
    MovieWriter(std::unique_ptr<MovieOutput> output, MovieFormat format, QSize size);
    QString Because(const QString& problem) const;

    std::unique_ptr<MovieOutput> output_;
    MovieFormat format_;
    QSize size_;
    std::unique_ptr<MovieEncoder> encoder_;
    std::unique_ptr<FrameConverter> converter_;
    QSize pictures_;
    std::int64_t endMs_ = 0;              // where the next frame starts
    std::optional<std::int64_t> shownMs_; // where the last frame shown started
};

} // namespace tiko
