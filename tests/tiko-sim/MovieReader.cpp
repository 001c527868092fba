// SPDX-License-Identifier: MIT
#include "tests/tiko-sim/MovieReader.h"

#include <QFile>

namespace tiko::testing {

namespace {

// Opens a movie with FFmpeg and gives back its video frames in order, each as an RGB picture with
// its start and duration in milliseconds. Next asks Decode for one frame more than it returns,
// since a frame's duration is known from the start of the one after it. Decode has Receive fill
// decoded_, which Picture and Ms then turn into values of their own before the next frame
// overwrites it. A failure to open stays in error_ and ends the reading before it starts.
constexpr AVRational kMilliseconds{1, 1000};

} // namespace

MovieReader::MovieReader(const QString& path)
    : packet_(av_packet_alloc()), decoded_(av_frame_alloc()) {
    AVFormatContext* demuxer = nullptr;
    if (int error = avformat_open_input(&demuxer, QFile::encodeName(path), nullptr, nullptr);
        error < 0) {
        error_ = FfmpegError(error);
        return;
    }
    // Owned only from here, because a failed avformat_open_input has already freed the context.
    demuxer_.reset(demuxer);
    const AVCodec* codec = nullptr;
    if (avformat_find_stream_info(demuxer, nullptr) < 0 ||
        (stream_ = av_find_best_stream(demuxer, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0)) < 0) {
        error_ = "no video stream";
        return;
    }
    decoder_.reset(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder_.get(), demuxer->streams[stream_]->codecpar);
    if (int error = avcodec_open2(decoder_.get(), codec, nullptr); error < 0) {
        error_ = FfmpegError(error);
    }
}

const char* MovieReader::Codec() const {
    return decoder_ ? decoder_->codec->name : "";
}

QSize MovieReader::Size() const {
    return decoder_ ? QSize(decoder_->width, decoder_->height) : QSize();
}

std::int64_t MovieReader::Ms(std::int64_t timestamp) const {
    return av_rescale_q(timestamp, demuxer_->streams[stream_]->time_base, kMilliseconds);
}

// Asks the decoder first and feeds it a packet only on EAGAIN, since one packet may yield no frame
// or several.
bool MovieReader::Receive() {
    for (;;) {
        const int received = avcodec_receive_frame(decoder_.get(), decoded_.get());
        if (received == 0) {
            return true;
        }
        if (received != AVERROR(EAGAIN)) {
            return false;
        }
        const int read = av_read_frame(demuxer_.get(), packet_.get());
        if (read < 0) {
            // The null packet makes the decoder give out the frames it still holds back. Reaching
            // the file's end again ends the loop through draining_.
            avcodec_send_packet(decoder_.get(), nullptr);
            if (draining_) {
                return false;
            }
            draining_ = true;
            continue;
        }
        if (packet_->stream_index == stream_) {
            avcodec_send_packet(decoder_.get(), packet_.get());
        }
        av_packet_unref(packet_.get());
    }
}

// In RGB as the file's colours say: a YUV frame by its own matrix and range.
QImage MovieReader::Picture() const {
    const AVFrame& frame = *decoded_;
    QImage picture(frame.width, frame.height, QImage::Format_RGB32);
    FfmpegPtr<SwsContext> converter(sws_getContext(
        frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
        frame.height, AV_PIX_FMT_RGB32, SWS_POINT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    const int matrix = frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    const int* coefficients = sws_getCoefficients(matrix);
    // The target is full-range RGB. Brightness 0 and 1 << 16, which is 1.0 in 16.16 fixed point,
    // leave the picture unadjusted.
    sws_setColorspaceDetails(converter.get(), coefficients, frame.color_range == AVCOL_RANGE_JPEG,
                             coefficients, 1, 0, 1 << 16, 1 << 16);
    std::uint8_t* target[] = {picture.bits()};
    const int stride[] = {static_cast<int>(picture.bytesPerLine())};
    sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, target, stride);
    return picture;
}

std::optional<MovieReader::Decoded> MovieReader::Decode() {
    if (!error_.isEmpty() || !Receive()) {
        return std::nullopt;
    }
    return Decoded{Picture(), Ms(decoded_->best_effort_timestamp), Ms(decoded_->pkt_duration)};
}

// The last frame lasts until the movie's end where the container says when it is (WebM gives
// its last packet a guessed duration), else what its packet says (APNG).
std::int64_t MovieReader::LastDuration(const Decoded& last) const {
    // The container counts in microseconds: a duration of 12000000 with a last start of 11950 ms
    // gives 50 ms.
    if (demuxer_->duration > 0) {
        return av_rescale_q(demuxer_->duration, AV_TIME_BASE_Q, kMilliseconds) - last.startMs;
    }
    return last.packetMs;
}

std::optional<ShownFrame> MovieReader::Next() {
    if (!held_) {
        held_ = Decode();
    }
    if (!held_) {
        return std::nullopt;
    }
    std::optional<Decoded> next = Decode();
    // Frames starting at 0, 50 and 100 ms make the first last 50 ms, whatever its packet says.
    ShownFrame shown{held_->picture, held_->startMs,
                     next ? next->startMs - held_->startMs : LastDuration(*held_)};
    // Empty after the last frame, so the next call tries Decode again and returns nothing.
    held_ = std::move(next);
    return shown;
}

} // namespace tiko::testing
