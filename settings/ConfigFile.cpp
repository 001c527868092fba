// SPDX-License-Identifier: MIT
#include "ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tiko {

namespace {

constexpr int kLockWaitMs = 1000;
constexpr int kSymbolicLinkHops = 16;
// About what QLockFile writes into a lock file: its process, program and host.
constexpr qint64 kLockFileSize = 64;

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

// Closes a file descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_;
};

// What stands at a path that is not a regular file, in words.
QString WhatStandsThere(mode_t mode) {
    if (S_ISDIR(mode)) {
        return Text::tr("a folder stands where the file should be");
    }
    if (S_ISFIFO(mode)) {
        return Text::tr("a named pipe (FIFO) stands where the file should be");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return Text::tr("a device stands where the file should be");
    }
    if (S_ISSOCK(mode)) {
        return Text::tr("a socket stands where the file should be");
    }
    return Text::tr("something that is not a regular file stands where the file should be");
}

QString TooLarge() {
    return Text::tr("the file is larger than 1 MiB, too large to be Tiko's settings");
}

// The system's reason for a failure, in the user's words.
QString Because(int error) {
    switch (error) {
    case ENOSPC:
        return Text::tr("there is no space left on the disk (is the disk full?)");
    case EDQUOT:
        return Text::tr("the disk quota is used up");
    case EROFS:
        return Text::tr("the file system is read-only");
    case EACCES:
    case EPERM:
        return Text::tr("permission denied");
    case ENOTDIR:
        return Text::tr("a part of its path is not a folder");
    case EIO:
        return Text::tr("the disk reported an input/output error");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Why a file of `size` bytes cannot be written into the folder, learnt by writing one that never
// gets a name; empty where it can be. QLockFile and QSaveFile say that they failed, but not
// reliably the system's reason.
QString WhyNoFileFits(const QString& folder, qint64 size) {
    const Descriptor fd(
        ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    const int error =
        fd.valid() ? ::posix_fallocate(fd.get(), 0, std::max<qint64>(size, 1)) : errno;
    switch (error) {
    case 0:
    case EOPNOTSUPP: // a file system without unnamed files or reservations cannot tell
    case EISDIR:
        return {};
    case EACCES:
    case EPERM:
        return Text::tr("its folder is read-only");
    default:
        return Because(error);
    }
}

// The file a path finally names, following symbolic links (which may dangle: a link to a file
// that does not exist yet names where the file will be).
std::optional<QString> FinalPath(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kSymbolicLinkHops; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink()) {
            return current;
        }
        const QString target = info.symLinkTarget();
        current = QFileInfo(target).isAbsolute() ? target : info.absoluteDir().filePath(target);
    }
    return std::nullopt;
}

// Makes the folder and those missing above it, for the user alone, as the XDG Base Directory
// rules ask; folders that stand keep their modes. Returns the system's error, 0 when done.
int MakeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) {
        return 0;
    }
    const QString parent = QFileInfo(folder).path();
    if (parent != folder) {
        if (const int error = MakeFolder(parent)) {
            return error;
        }
    }
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

QString LockProblem(const QLockFile& lock, const QString& folder) {
    struct stat status {};
    if (::lstat(QFile::encodeName(lock.fileName()).constData(), &status) == 0 &&
        !S_ISREG(status.st_mode)) {
        return Text::tr("its lock file \"%1\" cannot be made: %2")
            .arg(lock.fileName(), WhatStandsThere(status.st_mode));
    }
    if (lock.error() == QLockFile::LockFailedError) {
        return Text::tr("another program holds its lock file \"%1\"").arg(lock.fileName());
    }
    const QString reason = WhyNoFileFits(folder, kLockFileSize);
    if (reason.isEmpty()) {
        return Text::tr("its lock file \"%1\" cannot be made").arg(lock.fileName());
    }
    return Text::tr("its lock file \"%1\" cannot be made: %2").arg(lock.fileName(), reason);
}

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

ConfigWrite Replace(const QFileInfo& file, const QByteArray& contents) {
    const QByteArray name = QFile::encodeName(file.absoluteFilePath());
    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;
    if (exists && ::access(name.constData(), W_OK) != 0) {
        return {false, Text::tr("the file is read-only")};
    }
    QSaveFile save(file.absoluteFilePath());
    // Unbuffered: every write reaches the file at once and a failed one fails the save. Qt 6.4
    // reports a buffer that could not be flushed at the commit as success, leaving the file empty.
    if (save.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (const int error = exists ? KeepOwner(save.handle(), old) : 0) {
            return {false, Text::tr("its owner and group cannot be kept: %1").arg(Because(error))};
        }
        if (save.write(contents) == contents.size() && save.commit()) {
            return {true, {}};
        }
    }
    const QString reason = WhyNoFileFits(file.absolutePath(), contents.size());
    return {false, reason.isEmpty() ? save.errorString() : reason};
}

} // namespace

ConfigRead ReadConfigFile(const QString& path) {
    ConfigRead result;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        result.outcome =
            errno == ENOENT ? ConfigRead::Outcome::Missing : ConfigRead::Outcome::Refused;
        result.reason = Because(errno);
        return result;
    }
    result.outcome = ConfigRead::Outcome::Refused;
    if (!S_ISREG(status.st_mode)) {
        result.reason = WhatStandsThere(status.st_mode);
        return result;
    }
    // Non-blocking, so that a FIFO swapped in after the check cannot make the open wait.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0) {
        result.reason = Because(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.reason = WhatStandsThere(status.st_mode);
        return result;
    }
    QFile file;
    const QByteArray contents =
        file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
            ? file.read(kLargestConfigFile + 1)
            : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        result.reason = file.errorString();
        return result;
    }
    if (contents.size() > kLargestConfigFile) {
        result.reason = TooLarge();
        return result;
    }
    result.outcome = ConfigRead::Outcome::Read;
    result.contents = contents;
    return result;
}

ConfigWrite UpdateConfigFile(const QString& path,
                             const std::function<ConfigEdit(const QByteArray&)>& edit) {
    const auto finalPath = FinalPath(path);
    if (!finalPath) {
        return {false, Text::tr("its symbolic links go round in a circle")};
    }
    const QFileInfo file(*finalPath);
    if (const int error = MakeFolder(file.absolutePath())) {
        return {false, Text::tr("its folder \"%1\" cannot be made: %2")
                           .arg(file.absolutePath(), Because(error))};
    }
    // Beside the file itself, so that every path that leads to it takes the same lock.
    QLockFile lock(file.absoluteFilePath() + ".lock");
    if (!lock.tryLock(kLockWaitMs)) {
        return {false, LockProblem(lock, file.absolutePath())};
    }
    const ConfigRead present = ReadConfigFile(file.absoluteFilePath());
    if (present.outcome == ConfigRead::Outcome::Refused) {
        return {false, present.reason};
    }
    const ConfigEdit edited = edit(present.contents);
    if (!edited.problem.isEmpty()) {
        return {false, edited.problem};
    }
    if (edited.contents.size() > kLargestConfigFile) {
        return {false, Text::tr("the settings would make the file larger than 1 MiB, more than "
                                "Tiko reads")};
    }
    return Replace(file, edited.contents);
}

} // namespace tiko
