// SPDX-License-Identifier: MIT
#include "files/FileReplacement.h"

#include "files/FileReasons.h"
#include "files/FinalPath.h"
#include "files/StreamedReplacement.h"

#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tiko {

namespace {

// The texts of every file the settings read and write share one translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

// A new file is its writer's; one replacing another user's file is made that user's again. The
// writer's own file keeps its group where the writer may give it that group, and is saved all the
// same where not: a group is not worth the user's choice.
int KeepOwner(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return errno;
    }
    if ((now.st_uid == old.st_uid && now.st_gid == old.st_gid) ||
        ::fchown(fd, old.st_uid, old.st_gid) == 0 || now.st_uid == old.st_uid) {
        return 0;
    }
    return errno;
}

// The new copy's owner and mode, set before anything is written into it, so that it never
// shows its contents to more users than the old file did.
QString GiveOwnerAndMode(const LockFile& lock, const struct stat* old) {
    if (const int error = old ? KeepOwner(lock.fd(), *old) : 0) {
        return Text::tr("its owner and group cannot be kept: %1").arg(Because(error));
    }
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    // A file system that keeps no modes (FAT) refuses any change of one to the file's owner.
    const mode_t mode = old ? old->st_mode & 07777 : lock.NewFileMode();
    const bool kept = ::fchmod(lock.fd(), mode) == 0 || errno == EPERM || errno == EOPNOTSUPP;
    return kept ? QString() : Because(errno);
}

// The file standing in the folder, where it may be replaced: none, or a regular file the user
// may write, reached through links that may lead there. `old` is its status, where it stands.
QString WhyNotReplaceableIn(const FinalFolder& folder, std::optional<struct stat>& old) {
    struct stat status {};
    const char* name = folder.name().constData();
    if (::fstatat(folder.fd(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? folder.WhyNotThrough(std::nullopt) : Because(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return WhatStandsThere(status.st_mode);
    }
    if (::faccessat(folder.fd(), name, W_OK, AT_EACCESS) != 0) {
        return errno == EACCES ? Text::tr("the file is read-only") : Because(errno);
    }
    old = status;
    return folder.WhyNotThrough(status.st_uid);
}

} // namespace

int WriteWholeAt(int fd, const char* data, std::size_t size, off_t at) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t written =
            ::pwrite(fd, data + done, size - done, at + static_cast<off_t>(done));
        if (written < 0 && errno != EINTR) {
            return errno;
        }
        done += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
    }
    return 0;
}

QString BeginReplacement(LockFile& lock) {
    std::optional<struct stat> old;
    if (const QString problem = WhyNotReplaceableIn(lock.folder(), old); !problem.isEmpty()) {
        return problem;
    }
    if (const QString problem = GiveOwnerAndMode(lock, old ? &*old : nullptr); !problem.isEmpty()) {
        return problem;
    }
    // A copy that a killed writer left in the lock file is not part of the new one.
    return ::ftruncate(lock.fd(), 0) == 0 ? QString() : Because(errno);
}

QString FinishReplacement(LockFile& lock) {
    if (::fsync(lock.fd()) != 0) {
        return Text::tr("its new copy cannot be flushed to the disk: %1").arg(Because(errno));
    }
    return lock.RenameOnto();
}

QString ReplaceLocked(LockFile& lock, const QByteArray& contents) {
    if (const QString problem = BeginReplacement(lock); !problem.isEmpty()) {
        return problem;
    }
    if (const int error = WriteWholeAt(lock.fd(), contents.constData(),
                                       static_cast<std::size_t>(contents.size()), 0)) {
        return Because(error);
    }
    return FinishReplacement(lock);
}

QString WhyNotReplaceable(const QByteArray& path) {
    const FinalPath final = ResolveFinalPath(path);
    if (!final.problem.isEmpty()) {
        return final.problem;
    }
    QString reason;
    const auto folder = FinalFolder::Open(final, MissingFolders::Refuse, reason);
    if (!folder) {
        return reason;
    }
    std::optional<struct stat> old;
    if (const QString problem = WhyNotReplaceableIn(*folder, old); !problem.isEmpty()) {
        return problem;
    }
    if (::faccessat(folder->fd(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
        return errno == EACCES ? Text::tr("its folder is read-only") : Because(errno);
    }
    return {};
}

QString ReplaceFile(const QByteArray& path, const QByteArray& contents) {
    QString reason;
    const auto replacement = StreamedReplacement::Begin(path, reason);
    if (!replacement) {
        return reason;
    }
    if (const int error = WriteWholeAt(replacement->fd(), contents.constData(),
                                       static_cast<std::size_t>(contents.size()), 0)) {
        return Because(error);
    }
    return replacement->Finish();
}

} // namespace tiko
