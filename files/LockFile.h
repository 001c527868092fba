// SPDX-License-Identifier: MIT
#pragma once

#include "files/Descriptor.h"
#include "files/FinalFolder.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace tiko {

// The lock of a file: "<file>.lock" beside it, held with flock(2). The system frees such a lock
// when its holder ends, however it ends, so no lock outlives its program and none has to be
// judged stale. The lock file is also where the file's new copy is written (FileReplacement):
// renamed onto the file, it puts the copy in place and frees the lock in one step. So a program
// killed while saving leaves at most this one file, which the next save takes over. Every step
// is taken in the file's folder, opened once (FinalFolder).
class LockFile {
  public:
    // Takes the lock of the folder's file, waiting about a second for another program's.
    // Anything but a regular file where the lock file goes (a FIFO, a folder, a device, a
    // symbolic link), or a lock file with other names, is refused at once and never waited for.
    // A lock file of another user is not written into: it is removed and made afresh, or, where
    // the folder does not allow that, refused. Empty, with the reason, where the lock cannot be
    // taken.
    static std::unique_ptr<LockFile> Take(FinalFolder folder, QString& reason);

    // Removes the lock file unless it was renamed onto the file.
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    int fd() const { return fd_.get(); }
    const FinalFolder& folder() const { return folder_; }
    // The mode a file newly made in this folder gets (0666 less the umask, or what the folder's
    // default ACL gives).
    mode_t NewFileMode() const;
    // Puts the lock file, which holds the file's new copy, in the file's place; empty where
    // done, else the reason.
    QString RenameOnto();

  private:
    LockFile(FinalFolder folder, Descriptor fd, std::optional<mode_t> createdMode);
    bool StillNamed() const;

    FinalFolder folder_;
    QByteArray name_; // in the folder
    Descriptor fd_;
    std::optional<mode_t> createdMode_; // the mode it was made with, where this lock made it
    bool renamed_ = false;
};

} // namespace tiko
