// SPDX-License-Identifier: MIT
#pragma once

#include "files/StreamedReplacement.h"
#include "tiko-sim/movie/Ffmpeg.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace tiko {

// Where a movie's muxer writes: FFmpeg's output context on the copy of a file replaced whole
// (StreamedReplacement), every write checked to its last byte, seeks and all, since a muxer goes
// back to fill in sizes and durations. The first failure is kept, to be told once.
class MovieOutput {
  public:
    // Starts the copy of the file a path names; empty, with the reason, where it cannot be made.
    static std::unique_ptr<MovieOutput> Open(const QString& path, QString& reason);
    ~MovieOutput();
    MovieOutput(const MovieOutput&) = delete;
    MovieOutput& operator=(const MovieOutput&) = delete;

    AVIOContext* context() const { return context_; }
    // Why a write failed, in the user's words; empty while none has.
    QString Failure() const;
    // Flushes what the context holds and puts the copy in the file's place; empty where done,
    // else the reason, and then the old file is left as it was.
    QString Finish();

  private:
    explicit MovieOutput(std::unique_ptr<StreamedReplacement> file);
    static int Write(void* opaque, std::uint8_t* data, int size);
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);

    std::unique_ptr<StreamedReplacement> file_;
    AVIOContext* context_ = nullptr;
    std::int64_t position_ = 0;
    int error_ = 0; // the system's error of the first write that failed
};

} // namespace tiko
