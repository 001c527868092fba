// SPDX-License-Identifier: MIT
#include "tiko-sim/movie/MovieEncoder.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace tiko {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::MovieEncoder)
};

// Frames come with their times in milliseconds; each muxer turns them into its own units.
constexpr AVRational kMilliseconds{1, 1000};

// How each format is encoded. VP9 (the realtime deadline at its fastest setting) and H.264 (the
// veryfast preset) run on one thread, keep no frames back to look ahead (no lag, no B-frames),
// and aim at a quality, not a bit rate, that keeps the luma of the road's one-pixel markings; a
// key frame every 250 frames lets a player seek. Both are 4:2:0, which every player plays. GIF
// and APNG store indices into the palette of the road's colours, which keeps them exactly and
// takes a third of the bytes of RGB, and loop for ever, as GIFs on a page do.
struct Codec {
    MovieFormat format;
    const char* muxer;
    const char* encoder;
    AVPixelFormat pixels;
    const char* encoderOptions;
    const char* muxerOptions;
};

constexpr std::array<Codec, 4> kCodecs{{
    {MovieFormat::WebM, "webm", "libvpx-vp9", AV_PIX_FMT_YUV420P,
     "deadline=realtime:cpu-used=8:lag-in-frames=0:row-mt=0:crf=20:b=0:g=250:threads=1", ""},
    {MovieFormat::Mp4, "mp4", "libx264", AV_PIX_FMT_YUV420P,
     "preset=veryfast:crf=20:bf=0:g=250:threads=1", ""},
    {MovieFormat::Gif, "gif", "gif", AV_PIX_FMT_PAL8, "", "loop=0"},
    {MovieFormat::Apng, "apng", "apng", AV_PIX_FMT_PAL8, "", "plays=0"},
}};

const Codec& CodecOf(MovieFormat format) {
    for (const Codec& codec : kCodecs) {
        if (codec.format == format) {
            return codec;
        }
    }
    return kCodecs[0];
}

// Options as "key=value:key=value", for a call that takes what it knows and leaves the rest.
AVDictionary* Options(const char* text) {
    AVDictionary* options = nullptr;
    av_dict_parse_string(&options, text, "=", ":", 0);
    return options;
}

QString Failed(int error) {
    return Text::tr("the movie cannot be encoded: %1").arg(FfmpegError(error));
}

// The colours as the frame converter makes them: BT.709 in the limited range, which players
// assume for pictures of this size where a file says nothing.
void TagColours(AVCodecContext& codec) {
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.colorspace = AVCOL_SPC_BT709;
    codec.color_primaries = AVCOL_PRI_BT709;
    codec.color_trc = AVCOL_TRC_BT709;
}

} // namespace

QSize MovieEncoder::MovieSize(MovieFormat format, QSize pictures) {
    if (format != MovieFormat::Mp4) {
        return pictures;
    }
    return {pictures.width() + pictures.width() % 2, pictures.height() + pictures.height() % 2};
}

// GIF counts in hundredths of a second, and browsers, as FFmpeg's own reader, show a frame of less
// than 2/100 s for 10/100 s, ten times as long as a frame of 10 ms lasts.
int MovieEncoder::ShortestFrameMs(MovieFormat format) {
    return format == MovieFormat::Gif ? 20 : 1;
}

std::unique_ptr<MovieEncoder> MovieEncoder::Start(MovieFormat format, QSize size,
                                                  AVIOContext* output, QString& reason) {
    // FFmpeg's own log would print its encoders' chatter beside the program's output; what
    // fails is said in the reason.
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<MovieEncoder> encoder(new MovieEncoder);
    reason = encoder->Open(format, size, output);
    return reason.isEmpty() ? std::move(encoder) : nullptr;
}

QString MovieEncoder::Open(MovieFormat format, QSize size, AVIOContext* output) {
    const Codec& codec = CodecOf(format);
    format_ = format;
    AVFormatContext* muxer = nullptr;
    if (const int error = avformat_alloc_output_context2(&muxer, nullptr, codec.muxer, nullptr);
        error < 0) {
        return Failed(error);
    }
    muxer_.reset(muxer);
    muxer_->pb = output;
    muxer_->flags |= AVFMT_FLAG_CUSTOM_IO;
    const AVCodec* encoder = avcodec_find_encoder_by_name(codec.encoder);
    if (!encoder) {
        return Text::tr("this system's FFmpeg has no encoder %1").arg(codec.encoder);
    }
    codec_.reset(avcodec_alloc_context3(encoder));
    packet_.reset(av_packet_alloc());
    stream_ = avformat_new_stream(muxer_.get(), nullptr);
    if (!codec_ || !packet_ || !stream_) {
        return Failed(AVERROR(ENOMEM));
    }
    codec_->width = size.width();
    codec_->height = size.height();
    codec_->pix_fmt = codec.pixels;
    codec_->time_base = kMilliseconds;
    if (codec.pixels == AV_PIX_FMT_YUV420P) {
        TagColours(*codec_);
    }
    if (muxer_->oformat->flags & AVFMT_GLOBALHEADER) {
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    AVDictionary* encoderOptions = Options(codec.encoderOptions);
    const int opened = avcodec_open2(codec_.get(), encoder, &encoderOptions);
    av_dict_free(&encoderOptions);
    if (opened < 0) {
        return Failed(opened);
    }
    if (const int error = avcodec_parameters_from_context(stream_->codecpar, codec_.get());
        error < 0) {
        return Failed(error);
    }
    stream_->time_base = kMilliseconds;
    AVDictionary* muxerOptions = Options(codec.muxerOptions);
    const int written = avformat_write_header(muxer_.get(), &muxerOptions);
    av_dict_free(&muxerOptions);
    started_ = written >= 0;
    return written < 0 ? Failed(written) : QString();
}

// A muxer frees what it holds back (GIF's last frame) only with its trailer: a movie dropped
// unfinished gets one too, into the copy that is dropped with it.
MovieEncoder::~MovieEncoder() {
    if (started_ && !ended_) {
        av_write_trailer(muxer_.get());
    }
}

QString MovieEncoder::Encode(AVFrame* frame, std::int64_t startMs, int durationMs) {
    frame->pts = startMs;
    frame->pkt_duration = durationMs;
    pending_.push_back({startMs, durationMs});
    lastStartMs_ = startMs;
    return Send(frame);
}

// Sends a frame, or the end (null), and writes every packet the encoder has ready, each with its
// frame's duration: the muxers of WebM and MP4 take the last frame's from it.
QString MovieEncoder::Send(AVFrame* frame) {
    if (const int error = avcodec_send_frame(codec_.get(), frame); error < 0) {
        return Failed(error);
    }
    for (;;) {
        const int received = avcodec_receive_packet(codec_.get(), packet_.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return {};
        }
        if (received < 0) {
            return Failed(received);
        }
        while (!pending_.empty() && pending_.front().startMs < packet_->pts) {
            pending_.pop_front();
        }
        if (!pending_.empty() && pending_.front().startMs == packet_->pts) {
            packet_->duration = pending_.front().durationMs;
            pending_.pop_front();
        }
        packet_->stream_index = stream_->index;
        av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
        if (const int error = av_interleaved_write_frame(muxer_.get(), packet_.get()); error < 0) {
            return Failed(error);
        }
    }
}

// GIF's and APNG's muxers time each frame by the start of the next one, and the last by an
// option, set here. GIF's starts are rounded to its hundredths of a second, not its durations,
// so that the rounding never adds up: a frame of 50 ms lasts 5/100 s exactly, and one of 10 ms
// would last 1/100 s, which players stretch (see ShortestFrameMs), so the writer shows only every
// other one, for 2/100 s each. The last frame is shown for 2/100 s at least.
void MovieEncoder::SetLastDuration(std::int64_t endMs) {
    if (format_ == MovieFormat::Gif) {
        const std::int64_t centiseconds =
            av_rescale_q(endMs, kMilliseconds, stream_->time_base) -
            av_rescale_q(lastStartMs_, kMilliseconds, stream_->time_base);
        av_opt_set_int(muxer_->priv_data, "final_delay", std::max<std::int64_t>(centiseconds, 2),
                       0);
    } else if (format_ == MovieFormat::Apng) {
        av_opt_set_q(muxer_->priv_data, "final_delay",
                     AVRational{static_cast<int>(endMs - lastStartMs_), 1000}, 0);
    }
}

QString MovieEncoder::Finish(std::int64_t endMs) {
    SetLastDuration(endMs);
    if (const QString problem = Send(nullptr); !problem.isEmpty()) {
        return problem;
    }
    ended_ = true;
    const int written = av_write_trailer(muxer_.get());
    return written < 0 ? Failed(written) : QString();
}

} // namespace tiko
