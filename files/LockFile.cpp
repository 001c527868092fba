// SPDX-License-Identifier: MIT
#include "files/LockFile.h"

#include "files/FileReasons.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tiko {

namespace {

// The texts of every file the settings read and write share one translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

constexpr int kLockWaitMs = 1000;
// Never waits for a writer (a FIFO), never follows a link, never becomes a terminal.
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

QByteArray LockName(const FinalFolder& folder) {
    return folder.name() + ".lock";
}

// Where the lock file goes: its name in the file's folder.
struct Place {
    const FinalFolder& folder;
    QByteArray name;

    QString Shown() const { return QFile::decodeName(folder.PathOf(name)); }
};

QString CannotBeMade(const Place& place, const QString& why) {
    return Text::tr("its lock file \"%1\" cannot be made: %2").arg(place.Shown(), why);
}

QString WhyNotOpened(int error, bool creating) {
    switch (error) {
    case ELOOP:
        return WhatStandsThere(S_IFLNK);
    case EISDIR:
        return WhatStandsThere(S_IFDIR);
    case EACCES:
    case EPERM:
        return creating ? Text::tr("its folder is read-only") : Because(error);
    default:
        return Because(error);
    }
}

bool Names(const Place& place, const struct stat& open) {
    struct stat named {};
    return ::fstatat(place.folder.fd(), place.name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

enum class Attempt { Taken, Busy, Moved, Failed };

// Opens the lock file, making it where there is none; `createdMode` says whether this made it.
Attempt Open(const Place& place, Descriptor& fd, std::optional<mode_t>& createdMode,
             QString& reason) {
    const int folder = place.folder.fd();
    const char* name = place.name.constData();
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode)) {
        reason = CannotBeMade(place, WhatStandsThere(status.st_mode));
        return Attempt::Failed;
    }
    fd = Descriptor(::openat(folder, name, kOpenFlags | O_CREAT | O_EXCL, 0666));
    const bool creating = fd.valid() || errno != EEXIST;
    if (!fd.valid() && !creating) {
        fd = Descriptor(::openat(folder, name, kOpenFlags));
        if (!fd.valid() && errno == ENOENT) {
            return Attempt::Moved; // its holder has just put it in the file's place
        }
    }
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0) {
        reason = CannotBeMade(place, WhyNotOpened(errno, creating));
        return Attempt::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = CannotBeMade(place, WhatStandsThere(status.st_mode));
        return Attempt::Failed;
    }
    createdMode = creating ? std::optional<mode_t>(status.st_mode & 07777) : std::nullopt;
    return Attempt::Taken;
}

// Another user's lock file, left there or planted: writing into it would leave the new file that
// user's, whose mode this user may not even set. It is locked, so no save is writing it.
Attempt RemoveOthers(const Place& place, QString& reason) {
    if (::unlinkat(place.folder.fd(), place.name.constData(), 0) == 0) {
        return Attempt::Moved;
    }
    reason = Text::tr("its lock file \"%1\" belongs to another user, and Tiko cannot remove it: %2")
                 .arg(place.Shown(), Because(errno));
    return Attempt::Failed;
}

Attempt TryOnce(const Place& place, Descriptor& fd, std::optional<mode_t>& createdMode,
                QString& reason) {
    if (const Attempt opened = Open(place, fd, createdMode, reason); opened != Attempt::Taken) {
        return opened;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR) {
            return Attempt::Busy;
        }
        reason = CannotBeMade(place, Because(errno));
        return Attempt::Failed;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        reason = CannotBeMade(place, Because(errno));
        return Attempt::Failed;
    }
    // The holder before may have put the file it locked in the settings' place, or removed it
    // (no name left at all).
    if (status.st_nlink == 0 || !Names(place, status)) {
        return Attempt::Moved;
    }
    if (status.st_nlink != 1) {
        reason = Text::tr("its lock file \"%1\" has other names too (hard links), so Tiko does "
                          "not write into it")
                     .arg(place.Shown());
        return Attempt::Failed;
    }
    if (!createdMode && status.st_uid != ::geteuid()) {
        return RemoveOthers(place, reason);
    }
    return Attempt::Taken;
}

} // namespace

LockFile::LockFile(FinalFolder folder, Descriptor fd, std::optional<mode_t> createdMode)
    : folder_(std::move(folder)), name_(LockName(folder_)), fd_(std::move(fd)),
      createdMode_(createdMode) {}

std::unique_ptr<LockFile> LockFile::Take(FinalFolder folder, QString& reason) {
    const Place place{folder, LockName(folder)};
    QElapsedTimer waited;
    waited.start();
    for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 20)) {
        Descriptor fd;
        std::optional<mode_t> createdMode;
        const Attempt attempt = TryOnce(place, fd, createdMode, reason);
        if (attempt == Attempt::Taken) {
            return std::unique_ptr<LockFile>(
                new LockFile(std::move(folder), std::move(fd), createdMode));
        }
        if (attempt == Attempt::Failed) {
            return nullptr;
        }
        if (waited.elapsed() > kLockWaitMs) {
            reason = Text::tr("another program holds its lock file \"%1\"").arg(place.Shown());
            return nullptr;
        }
        if (attempt == Attempt::Busy) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
    }
}

LockFile::~LockFile() {
    if (!renamed_ && StillNamed()) {
        ::unlinkat(folder_.fd(), name_.constData(), 0);
    }
}

bool LockFile::StillNamed() const {
    struct stat open {};
    return ::fstat(fd_.get(), &open) == 0 && Names({folder_, name_}, open);
}

mode_t LockFile::NewFileMode() const {
    if (createdMode_) {
        return *createdMode_;
    }
    // A lock file left behind has the mode its killed writer gave it: ask the umask instead.
    // Reading it means setting it for a moment; 0077 can only keep a file made meanwhile more
    // private.
    const mode_t umask = ::umask(0077);
    ::umask(umask);
    return 0666 & ~umask;
}

QString LockFile::RenameOnto() {
    if (!StillNamed()) {
        return Text::tr("its lock file \"%1\" was moved away while Tiko held it")
            .arg(QFile::decodeName(folder_.PathOf(name_)));
    }
    if (::renameat(folder_.fd(), name_.constData(), folder_.fd(), folder_.name().constData()) !=
        0) {
        return Because(errno);
    }
    renamed_ = true;
    folder_.Flush();
    return {};
}

} // namespace tiko
