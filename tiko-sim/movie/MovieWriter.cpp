// SPDX-License-Identifier: MIT
#include "tiko-sim/movie/MovieWriter.h"

#include "tiko-sim/movie/FrameConverter.h"
#include "tiko-sim/movie/MovieEncoder.h"
#include "tiko-sim/movie/MovieOutput.h"

#include <QCoreApplication>

namespace tiko {

namespace {

// Passes each picture through the converter and the encoder into the output, on a clock of its own
// that adds up the frames' durations. Start opens the output first, since the encoder writes the
// header into its context, and makes the converter last, for the pixels the encoder takes. Finish
// ends the encoder's movie before the output replaces the file.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::MovieWriter)
};

} // namespace

std::unique_ptr<MovieWriter> MovieWriter::Start(const QString& path, const Frames& frames,
                                                QString& reason) {
    const std::optional<MovieFormat> format = MovieFormatOf(path);
    if (!format) {
        reason = WhyNoMovieAt(path);
        return nullptr;
    }
    auto output = MovieOutput::Open(path, reason);
    if (!output) {
        return nullptr;
    }
    const QSize size = MovieEncoder::MovieSize(*format, frames.size * frames.scale);
    // The writer owns the output before the encoder uses its context, and its members' order
    // destroys the encoder first.
    std::unique_ptr<MovieWriter> writer(new MovieWriter(std::move(output), *format));
    writer->encoder_ = MovieEncoder::Start(*format, size, writer->output_->context(), reason);
    if (!writer->encoder_) {
        reason = writer->Because(reason);
        return nullptr;
    }
    writer->pictures_ = frames.size;
    writer->converter_ = std::make_unique<FrameConverter>(
        frames.size, frames.scale, size, writer->encoder_->Pixels(), frames.colours);
    return writer;
}

MovieWriter::MovieWriter(std::unique_ptr<MovieOutput> output, MovieFormat format)
    : output_(std::move(output)), format_(format) {}

MovieWriter::~MovieWriter() = default;

// A write that failed is the reason, before what the encoder made of it.
QString MovieWriter::Because(const QString& problem) const {
    const QString failure = output_->Failure();
    return failure.isEmpty() ? problem : failure;
}

QString MovieWriter::AddFrame(const QImage& picture, int durationMs) {
    // The converter is made for this size, before enlargement; a misfit is refused before the
    // clock moves.
    if (picture.size() != pictures_) {
        return Text::tr("a frame of %1 x %2 pixels does not fit a movie of %3 x %4")
            .arg(picture.width())
            .arg(picture.height())
            .arg(pictures_.width())
            .arg(pictures_.height());
    }
    const std::int64_t startMs = endMs_;
    // Counted for a frame left out too, so that later frames keep their times.
    endMs_ += durationMs;
    // A frame that would start too soon after the last one shown for a player to show it is left
    // out, and the last one stays on screen for it.
    if (shownMs_ && startMs < *shownMs_ + MovieEncoder::ShortestFrameMs(format_)) {
        // `shownMs_` stays: were the shortest time 20 ms, frames at 0, 10 and 20 would show the
        // first and third. An earlier failed write is still told.
        return Because({});
    }
    shownMs_ = startMs;
    AVFrame* frame = converter_->Convert(picture);
    if (!frame) {
        return Because(Text::tr("there is no memory left for a frame"));
    }
    return Because(encoder_->Encode(frame, startMs, durationMs));
}

QString MovieWriter::Finish() {
    if (!shownMs_) {
        return Text::tr("the movie has no frames");
    }
    // `endMs_` includes frames left out at the end. A problem returns before the output's Finish,
    // so that no broken movie replaces the old file.
    if (const QString problem = Because(encoder_->Finish(endMs_)); !problem.isEmpty()) {
        return problem;
    }
    return output_->Finish();
}

} // namespace tiko
