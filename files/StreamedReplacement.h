// SPDX-License-Identifier: MIT
#pragma once

#include "files/LockFile.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>
#include <sys/types.h>

namespace tiko {

// A file replaced whole by a copy written piece by piece, for contents too large to be made in
// memory first: the copy grows in the file's lock file beside it, which has the old file's owner
// and mode before anything is written into it, and takes the file's place only once it is
// flushed to the disk whole. Until then the old file stays as it was; a replacement dropped
// unfinished removes its copy, and a kill leaves at most the lock file (see FileReplacement.h).
class StreamedReplacement {
  public:
    // Starts replacing the file a path finally names: only a regular file or nothing, never a
    // device or a FIFO a link leads to. Empty, with the reason, where it cannot be replaced.
    static std::unique_ptr<StreamedReplacement> Begin(const QByteArray& path, QString& reason);

    // The copy, from offset 0.
    int fd() const { return lock_->fd(); }
    // Writes all of it into the copy at the offset; the system's error, 0 when all is written.
    int WriteAt(off_t at, const char* data, std::size_t size) const;
    // Puts the copy in the file's place; empty where done, else the reason, and then the old
    // file is left as it was.
    QString Finish();

  private:
    explicit StreamedReplacement(std::unique_ptr<LockFile> lock) : lock_(std::move(lock)) {}

    std::unique_ptr<LockFile> lock_;
};

} // namespace tiko
