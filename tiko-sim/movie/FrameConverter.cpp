// SPDX-License-Identifier: MIT
#include "tiko-sim/movie/FrameConverter.h"

#include "picture/QtColour.h"

#include <algorithm>
#include <cstring>

namespace tiko {

// Turns each picture into a frame in stages. Convert makes the one reused frame writable and
// brings the picture to RGB32, Enlarged scales and pads it, then either Index looks up palette
// indices or the scaler works out luma and chroma. The constructor picks between these two by
// pixel format and reports no failure itself: a missing frame or scaler shows as null from
// Convert.
FrameConverter::FrameConverter(QSize picture, int scale, QSize movie, AVPixelFormat pixels,
                               const std::vector<QRgb>& colours)
    : picture_(picture), scale_(scale), frame_(av_frame_alloc()) {
    // Pictures already of the movie's size are taken as they are; any other is enlarged and
    // padded into this one, whose padding stays black.
    if (movie != picture) {
        enlarged_ = QImage(movie, QImage::Format_RGB32);
        enlarged_.fill(ToQColor(kRoadColour));
    }
    if (frame_) {
        frame_->format = pixels;
        frame_->width = movie.width();
        frame_->height = movie.height();
    }
    if (pixels == AV_PIX_FMT_PAL8) {
        palette_.emplace(colours);
        return;
    }
    // Qt's RGB32 is FFmpeg's RGB32: 0xffRRGGBB in the machine's own byte order.
    scaler_.reset(sws_getContext(movie.width(), movie.height(), AV_PIX_FMT_RGB32, movie.width(),
                                 movie.height(), pixels, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr,
                                 nullptr, nullptr));
    if (scaler_) {
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        // Full range in (1), limited range out (0); brightness 0 and contrast and saturation of 1
        // << 16, 1.0 in 16.16 fixed point, change nothing else.
        sws_setColorspaceDetails(scaler_.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    }
}

const QImage& FrameConverter::Enlarged(const QImage& picture) {
    if (enlarged_.isNull()) {
        return picture;
    }
    for (int y = 0; y < picture_.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // At scale 3, row 2 fills rows 6 to 8: pixel 4 becomes pixels 12 to 14 of row 6, which is
        // then copied to the other two.
        auto* first = reinterpret_cast<QRgb*>(enlarged_.scanLine(y * scale_));
        for (int x = 0; x < picture_.width(); ++x) {
            std::fill_n(first + x * scale_, scale_, from[x]);
        }
        for (int copy = 1; copy < scale_; ++copy) {
            std::memcpy(enlarged_.scanLine(y * scale_ + copy), first,
                        sizeof(QRgb) * static_cast<std::size_t>(picture_.width() * scale_));
        }
    }
    return enlarged_;
}

void FrameConverter::Index(const QImage& enlarged) {
    for (int y = 0; y < frame_->height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(enlarged.constScanLine(y));
        // Rows are linesize bytes apart, which may exceed the width.
        std::uint8_t* to = frame_->data[0] + static_cast<std::ptrdiff_t>(y) * frame_->linesize[0];
        for (int x = 0; x < frame_->width; ++x) {
            to[x] = palette_->IndexOf(from[x]);
        }
    }
    std::memcpy(frame_->data[1], palette_->Entries().data(), AVPALETTE_SIZE);
}

AVFrame* FrameConverter::Convert(const QImage& picture) {
    // The encoder may still hold the last frame's pixels: a frame it holds is not written over.
    if (!frame_ || (!frame_->buf[0] && av_frame_get_buffer(frame_.get(), 0) < 0) ||
        av_frame_make_writable(frame_.get()) < 0 || (!palette_ && !scaler_)) {
        return nullptr;
    }
    // Enlarged and Index read four-byte pixels. The result needs a name, as Enlarged may return a
    // reference to it.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QImage& enlarged = Enlarged(rgb);
    if (palette_) {
        Index(enlarged);
        return frame_.get();
    }
    const std::uint8_t* source[] = {enlarged.constBits()};
    const int stride[] = {static_cast<int>(enlarged.bytesPerLine())};
    sws_scale(scaler_.get(), source, stride, 0, enlarged.height(), frame_->data, frame_->linesize);
    return frame_.get();
}

} // namespace tiko
