// SPDX-License-Identifier: MIT
#include "tiko-sim/movie/MovieOutput.h"

#include "files/FileReasons.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace tiko {

namespace {

// Lets FFmpeg write into a file that is replaced whole. The context gathers bytes in its buffer
// and calls Write and Seek with this object as `opaque`; the two share `position_`, the offset of
// the next write. The first error of a write stays in `error_`, and Failure and Finish tell it.
constexpr int kBufferBytes = 64 * 1024;

} // namespace

MovieOutput::MovieOutput(std::unique_ptr<StreamedReplacement> file) : file_(std::move(file)) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    context_ = avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr, &MovieOutput::Write,
                                  &MovieOutput::Seek);
}

MovieOutput::~MovieOutput() {
    // FFmpeg may have swapped the buffer for another, so it is freed through the context, and
    // first, as freeing the context leaves it allocated.
    if (context_) {
        av_freep(&context_->buffer);
    }
    avio_context_free(&context_);
}

std::unique_ptr<MovieOutput> MovieOutput::Open(const QString& path, QString& reason) {
    auto file = StreamedReplacement::Begin(QFile::encodeName(path), reason);
    if (!file) {
        return nullptr;
    }
    std::unique_ptr<MovieOutput> output(new MovieOutput(std::move(file)));
    if (!output->context_) {
        reason = Because(ENOMEM);
        return nullptr;
    }
    return output;
}

int MovieOutput::Write(void* opaque, std::uint8_t* data, int size) {
    auto& output = *static_cast<MovieOutput*>(opaque);
    // After a failure nothing more is written, so that a later write cannot hide the gap.
    if (output.error_ == 0) {
        output.error_ = output.file_->WriteAt(static_cast<off_t>(output.position_),
                                              reinterpret_cast<const char*>(data),
                                              static_cast<std::size_t>(size));
        output.position_ += size;
    }
    return output.error_ == 0 ? size : AVERROR(output.error_);
}

// Besides moving, a muxer asks for the file's size (AVSEEK_SIZE).
std::int64_t MovieOutput::Seek(void* opaque, std::int64_t offset, int whence) {
    auto& output = *static_cast<MovieOutput*>(opaque);
    struct stat file {};
    // Only these two need the file's size; the other moves change `position_` alone, and the file
    // is touched at the next Write.
    if ((whence == AVSEEK_SIZE || whence == SEEK_END) && ::fstat(output.file_->fd(), &file) != 0) {
        return AVERROR(errno);
    }
    switch (whence) {
    case AVSEEK_SIZE:
        return file.st_size;
    case SEEK_SET:
        output.position_ = offset;
        return output.position_;
    case SEEK_CUR:
        output.position_ += offset;
        return output.position_;
    case SEEK_END:
        output.position_ = file.st_size + offset;
        return output.position_;
    default:
        return AVERROR(EINVAL);
    }
}

QString MovieOutput::Failure() const {
    return error_ == 0 ? QString() : Because(error_);
}

QString MovieOutput::Finish() {
    // The flush returns nothing: a failure of its last Write shows only in `error_`, which is
    // therefore checked before the copy takes the file's place.
    avio_flush(context_);
    if (error_ != 0) {
        return Because(error_);
    }
    return file_->Finish();
}

} // namespace tiko
