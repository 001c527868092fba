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

namespace tiko {

namespace {

// The texts of every file the settings read and write share one translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

constexpr int kLockWaitMs = 1000;
// Never waits for a writer (a FIFO), never follows a link, never becomes a terminal.
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

QString CannotBeMade(const QByteArray& path, const QString& why) {
    return Text::tr("its lock file \"%1\" cannot be made: %2").arg(QFile::decodeName(path), why);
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

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Names(const QByteArray& path, int fd) {
    struct stat named {};
    struct stat open {};
    return ::lstat(path.constData(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           SameFile(named, open);
}

enum class Attempt { Taken, Busy, Moved, Failed };

// Opens the lock file, making it where there is none; `createdMode` says whether this made it.
Attempt Open(const QByteArray& path, Descriptor& fd, std::optional<mode_t>& createdMode,
             QString& reason) {
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        reason = CannotBeMade(path, WhatStandsThere(status.st_mode));
        return Attempt::Failed;
    }
    fd = Descriptor(::open(path.constData(), kOpenFlags | O_CREAT | O_EXCL, 0666));
    const bool creating = fd.valid() || errno != EEXIST;
    if (!fd.valid() && !creating) {
        fd = Descriptor(::open(path.constData(), kOpenFlags));
        if (!fd.valid() && errno == ENOENT) {
            return Attempt::Moved; // its holder has just put it in the file's place
        }
    }
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0) {
        reason = CannotBeMade(path, WhyNotOpened(errno, creating));
        return Attempt::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = CannotBeMade(path, WhatStandsThere(status.st_mode));
        return Attempt::Failed;
    }
    createdMode = creating ? std::optional<mode_t>(status.st_mode & 07777) : std::nullopt;
    return Attempt::Taken;
}

Attempt TryOnce(const QByteArray& path, Descriptor& fd, std::optional<mode_t>& createdMode,
                QString& reason) {
    if (const Attempt opened = Open(path, fd, createdMode, reason); opened != Attempt::Taken) {
        return opened;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR) {
            return Attempt::Busy;
        }
        reason = CannotBeMade(path, Because(errno));
        return Attempt::Failed;
    }
    // The holder before may have put the file it locked in the settings' place, or removed it.
    if (!Names(path, fd.get())) {
        return Attempt::Moved;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || status.st_nlink != 1) {
        reason = Text::tr("its lock file \"%1\" has other names too (hard links), so Tiko does "
                          "not write into it")
                     .arg(QFile::decodeName(path));
        return Attempt::Failed;
    }
    return Attempt::Taken;
}

} // namespace

LockFile::LockFile(QByteArray path, Descriptor fd, std::optional<mode_t> createdMode)
    : path_(std::move(path)), fd_(std::move(fd)), createdMode_(createdMode) {}

std::unique_ptr<LockFile> LockFile::Take(const QByteArray& file, QString& reason) {
    const QByteArray path = file + ".lock";
    QElapsedTimer waited;
    waited.start();
    for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 20)) {
        Descriptor fd;
        std::optional<mode_t> createdMode;
        const Attempt attempt = TryOnce(path, fd, createdMode, reason);
        if (attempt == Attempt::Taken) {
            return std::unique_ptr<LockFile>(new LockFile(path, std::move(fd), createdMode));
        }
        if (attempt == Attempt::Failed) {
            return nullptr;
        }
        if (waited.elapsed() > kLockWaitMs) {
            reason =
                Text::tr("another program holds its lock file \"%1\"").arg(QFile::decodeName(path));
            return nullptr;
        }
        if (attempt == Attempt::Busy) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
    }
}

LockFile::~LockFile() {
    if (!renamed_ && StillNamed()) {
        ::unlink(path_.constData());
    }
}

bool LockFile::StillNamed() const {
    return Names(path_, fd_.get());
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

QString LockFile::RenameOnto(const QByteArray& file) {
    if (!StillNamed()) {
        return Text::tr("its lock file \"%1\" was moved away while Tiko held it")
            .arg(QFile::decodeName(path_));
    }
    if (::rename(path_.constData(), file.constData()) != 0) {
        return Because(errno);
    }
    renamed_ = true;
    return {};
}

} // namespace tiko
