// SPDX-License-Identifier: MIT
#include "files/ConfigFile.h"

#include "files/Descriptor.h"
#include "files/FileReasons.h"
#include "files/FileReplacement.h"
#include "files/FinalFolder.h"
#include "files/FinalPath.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace tiko {

namespace {

// The texts of every file the settings read and write share one translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

ConfigRead Refused(const QString& reason) {
    ConfigRead result;
    result.outcome = ConfigRead::Outcome::Refused;
    result.reason = reason;
    return result;
}

FileStamp StampOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size,
            status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec, status.st_uid};
}

// Reads at most one byte more than a configuration file may hold.
ConfigRead ReadOpen(int fd) {
    QFile file;
    const QByteArray contents = file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
                                    ? file.read(kLargestConfigFile + 1)
                                    : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        return Refused(file.errorString());
    }
    if (contents.size() > kLargestConfigFile) {
        return Refused(Text::tr("the file is larger than 1 MiB, too large to be Tiko's settings"));
    }
    ConfigRead result;
    result.outcome = ConfigRead::Outcome::Read;
    result.contents = contents;
    return result;
}

// Reads the file `name` in the folder (a final path and AT_FDCWD, or a name in a folder opened),
// which is no link, if it is a regular file.
ConfigRead ReadFileAt(int folder, const QByteArray& name) {
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? ConfigRead() : Refused(Because(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return Refused(WhatStandsThere(status.st_mode));
    }
    // Not following a link, and not blocking, so that a link or a FIFO swapped in after the
    // check can neither lead elsewhere nor make the open wait.
    const Descriptor fd(::openat(folder, name.constData(),
                                 O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0) {
        return Refused(Because(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return Refused(WhatStandsThere(status.st_mode));
    }
    ConfigRead result = ReadOpen(fd.get());
    result.stamp = StampOf(status);
    return result;
}

ConfigWrite Failed(const QString& reason) {
    return {false, reason};
}

} // namespace

ConfigRead ReadConfigFile(const QString& path) {
    const FinalPath final = ResolveFinalPath(QFile::encodeName(path));
    if (!final.problem.isEmpty()) {
        return Refused(final.problem);
    }
    ConfigRead result = ReadFileAt(AT_FDCWD, final.path);
    result.finalPath = final.path;
    return result;
}

bool StillAsRead(const ConfigRead& read) {
    struct stat status {};
    return !read.finalPath.isEmpty() && ::lstat(read.finalPath.constData(), &status) == 0 &&
           S_ISREG(status.st_mode) && StampOf(status) == read.stamp;
}

ConfigWrite UpdateConfigFile(const QString& path,
                             const std::function<ConfigEdit(const QByteArray&)>& edit) {
    const FinalPath final = ResolveFinalPath(QFile::encodeName(path));
    if (!final.problem.isEmpty()) {
        return Failed(final.problem);
    }
    QString reason;
    auto folder = FinalFolder::Open(final, MissingFolders::Make, reason);
    const auto lock = folder ? LockFile::Take(std::move(*folder), reason) : nullptr;
    if (!lock) {
        return Failed(reason);
    }
    const ConfigRead present = ReadFileAt(lock->folder().fd(), lock->folder().name());
    if (present.outcome == ConfigRead::Outcome::Refused) {
        return Failed(present.reason);
    }
    // Checked on the file read, so that nothing read through another user's link reaches a file
    // that user could not read.
    const bool read = present.outcome == ConfigRead::Outcome::Read;
    reason = lock->folder().WhyNotThrough(read ? std::optional(present.stamp.owner) : std::nullopt);
    if (!reason.isEmpty()) {
        return Failed(reason);
    }
    const ConfigEdit edited = edit(present.contents);
    if (!edited.problem.isEmpty()) {
        return Failed(edited.problem);
    }
    if (edited.contents.size() > kLargestConfigFile) {
        return Failed(Text::tr("the settings would make the file larger than 1 MiB, more than "
                               "Tiko reads"));
    }
    reason = ReplaceLocked(*lock, edited.contents);
    return {reason.isEmpty(), reason};
}

} // namespace tiko
