// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/movie/ColourPalette.h"
#include "tiko-sim/movie/Ffmpeg.h"

#include <QImage>
#include <QRgb>
#include <QSize>
#include <optional>
#include <vector>

namespace tiko {

// Turns a picture into a frame of the encoder's pixels: enlarged a whole number of times, each
// pixel a square of pixels (nearest neighbour, so pixel art stays crisp), padded with black at
// the right and bottom edges to the movie's size, and stored as the encoder stores pixels: indices
// into a palette, or luma and chroma (BT.709, limited range).
class FrameConverter {
  public:
    // Pictures of `picture` pixels become frames of `movie` pixels; `colours` are the palette's.
    FrameConverter(QSize picture, int scale, QSize movie, AVPixelFormat pixels,
                   const std::vector<QRgb>& colours);

    // The picture as the next frame to encode, or null where FFmpeg had no memory for it. The
    // frame stays the converter's, to be filled again by the next call.
    AVFrame* Convert(const QImage& picture);

  private:
    const QImage& Enlarged(const QImage& picture);
    void Index(const QImage& enlarged);

    QSize picture_;
    int scale_;
    QImage enlarged_;
    FfmpegPtr<AVFrame> frame_;
    FfmpegPtr<SwsContext> scaler_; // to luma and chroma
    std::optional<ColourPalette> palette_;
};

} // namespace tiko
