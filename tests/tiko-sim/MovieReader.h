// SPDX-License-Identifier: MIT
#pragma once

// A movie read back as a player shows it, with FFmpeg's own demuxers and decoders: each frame's
// picture in RGB, when it starts and how long it stays on screen.

#include "tiko-sim/movie/Ffmpeg.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace tiko::testing {

struct ShownFrame {
    QImage picture; // RGB32
    std::int64_t startMs = 0;
    std::int64_t durationMs = 0;
};

class MovieReader {
  public:
    explicit MovieReader(const QString& path);

    // Why the movie cannot be read; empty where it can.
    const QString& error() const { return error_; }
    const char* Codec() const;
    QSize Size() const;
    // The next frame, or none at the movie's end (or where it cannot be read: see error()).
    std::optional<ShownFrame> Next();

  private:
    struct Decoded {
        QImage picture;
        std::int64_t startMs;
        std::int64_t packetMs; // its packet's duration, where the file gives one
    };
    std::optional<Decoded> Decode();
    bool Receive();
    QImage Picture() const;
    std::int64_t Ms(std::int64_t timestamp) const;
    std::int64_t LastDuration(const Decoded& last) const;

    // A demuxer that opened its input closes it too.
    struct CloseInput {
        void operator()(AVFormatContext* demuxer) const { avformat_close_input(&demuxer); }
    };
    std::unique_ptr<AVFormatContext, CloseInput> demuxer_;
    FfmpegPtr<AVCodecContext> decoder_;
    FfmpegPtr<AVPacket> packet_;
    FfmpegPtr<AVFrame> decoded_;
    int stream_ = -1;
    bool draining_ = false;
    QString error_;
    // A frame's duration is known once the next one starts.
    std::optional<Decoded> held_;
};

} // namespace tiko::testing
