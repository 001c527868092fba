// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/movie/Ffmpeg.h"
#include "tiko-sim/movie/MovieFormat.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>

namespace tiko {

// A movie's encoder and muxer, on FFmpeg's libraries: frames go in one at a time, each with the
// time it starts and how long it lasts, in milliseconds, and come out as packets into the output
// as soon as the encoder gives them, so that memory stays the same however long the movie is.
class MovieEncoder {
  public:
    // The size a movie of pictures of this size has in a format: H.264 in 4:2:0 needs even sides.
    static QSize MovieSize(MovieFormat format, QSize pictures);

    // The shortest time a player shows a frame of the format for.
    static int ShortestFrameMs(MovieFormat format);

    // Opens the encoder and writes the movie's header into `output`; empty, with the reason,
    // where it cannot.
    static std::unique_ptr<MovieEncoder> Start(MovieFormat format, QSize size, AVIOContext* output,
                                               QString& reason);

    ~MovieEncoder();
    MovieEncoder(const MovieEncoder&) = delete;
    MovieEncoder& operator=(const MovieEncoder&) = delete;

    // The pixels the encoder takes.
    AVPixelFormat Pixels() const { return codec_->pix_fmt; }
    // Encodes a frame shown from `startMs` for `durationMs`; empty where done, else the reason.
    QString Encode(AVFrame* frame, std::int64_t startMs, int durationMs);
    // Encodes what the encoder still holds and ends the movie; empty where done, else the reason.
    QString Finish(std::int64_t endMs);

  private:
    MovieEncoder() = default;
    QString Open(MovieFormat format, QSize size, AVIOContext* output);
    QString Send(AVFrame* frame);
    void SetLastDuration(std::int64_t endMs);

    FfmpegPtr<AVFormatContext> muxer_;
    FfmpegPtr<AVCodecContext> codec_;
    FfmpegPtr<AVPacket> packet_;
    AVStream* stream_ = nullptr;
    MovieFormat format_{};
    // The frames in the encoder that have not come out yet, by their start: a packet's duration.
    struct Pending {
        std::int64_t startMs;
        int durationMs;
    };
    std::deque<Pending> pending_;
    std::int64_t lastStartMs_ = 0;
    bool started_ = false; // the header is written
    bool ended_ = false;   // and the trailer
};

} // namespace tiko
