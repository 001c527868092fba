// SPDX-License-Identifier: MIT
#include "ConfigFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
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
constexpr qint64 kOrphanAgeSeconds = 60;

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
    return Text::tr("something that is no regular file stands where the file should be");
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

bool WriteAll(int fd, const QByteArray& contents) {
    qsizetype written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.constData() + written,
                                  static_cast<std::size_t>(contents.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += n;
    }
    return true;
}

bool ReadsBackAs(int fd, const QByteArray& contents) {
    QByteArray back(contents.size() + 1, '\0');
    qsizetype read = 0;
    while (read < back.size()) {
        const ssize_t n =
            ::pread(fd, back.data() + read, static_cast<std::size_t>(back.size() - read), read);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        read += n;
    }
    return read == contents.size() && back.first(read) == contents;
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

// A save killed before its rename leaves its new copy behind: "<name>.XXXXXX", six letters and
// digits with at least one digit, as every copy this program writes is named. Those older than a
// minute are nobody's any more.
void RemoveOrphans(const QFileInfo& file) {
    const QRegularExpression pattern("^" + QRegularExpression::escape(file.fileName()) +
                                     R"(\.(?=[A-Za-z]*[0-9])[A-Za-z0-9]{6}$)");
    const QDateTime cutOff = QDateTime::currentDateTime().addSecs(-kOrphanAgeSeconds);
    const QDir folder = file.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.isSymLink() && entry.isFile() && pattern.match(entry.fileName()).hasMatch() &&
            entry.lastModified() < cutOff) {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

QString CopyName(const QFileInfo& file) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += QChar(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    }
    suffix[QRandomGenerator::global()->bounded(6)] =
        QChar('0' + QRandomGenerator::global()->bounded(10));
    return file.absoluteFilePath() + '.' + suffix;
}

struct NewCopy {
    QString path;
    int error = 0;
};

// Creates the file for a new copy under a name nobody uses yet.
int CreateCopy(const QFileInfo& file, QString& path) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        path = CopyName(file);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Writes the new copy beside the file: complete, on the disk, reading back as meant.
NewCopy WriteCopy(const QFileInfo& file, const QByteArray& contents, const struct stat* old) {
    NewCopy copy;
    const Descriptor fd(CreateCopy(file, copy.path));
    if (!fd.valid()) {
        copy.error = errno;
        return copy;
    }
    const bool done = WriteAll(fd.get(), contents) &&
                      (!old || ::fchmod(fd.get(), old->st_mode & 07777) == 0) &&
                      ::fsync(fd.get()) == 0;
    if (!done) {
        copy.error = errno;
    } else if (!ReadsBackAs(fd.get(), contents)) {
        copy.error = EIO;
    }
    if (copy.error != 0) {
        ::unlink(QFile::encodeName(copy.path).constData());
    }
    return copy;
}

void SyncFolder(const QString& folder) {
    const Descriptor fd(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

QString LockProblem(const QLockFile& lock) {
    struct stat status {};
    if (::lstat(QFile::encodeName(lock.fileName()).constData(), &status) == 0 &&
        !S_ISREG(status.st_mode)) {
        return Text::tr("its lock file \"%1\" cannot be made: %2")
            .arg(lock.fileName(), WhatStandsThere(status.st_mode));
    }
    if (lock.error() == QLockFile::LockFailedError) {
        return Text::tr("another program holds its lock file \"%1\"").arg(lock.fileName());
    }
    if (lock.error() == QLockFile::PermissionError) {
        return Text::tr("its folder is read-only, so its lock file \"%1\" cannot be made")
            .arg(lock.fileName());
    }
    return Text::tr("its lock file \"%1\" cannot be made").arg(lock.fileName());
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
    QByteArray contents(kLargestConfigFile + 1, '\0');
    qsizetype read = 0;
    while (read < contents.size()) {
        const ssize_t n = ::read(fd.get(), contents.data() + read,
                                 static_cast<std::size_t>(contents.size() - read));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.reason = Because(errno);
            return result;
        }
        if (n == 0) {
            break;
        }
        read += n;
    }
    if (read > kLargestConfigFile) {
        result.reason = TooLarge();
        return result;
    }
    contents.truncate(read);
    result.outcome = ConfigRead::Outcome::Read;
    result.contents = contents;
    return result;
}

ConfigWrite UpdateConfigFile(const QString& path,
                             const std::function<QByteArray(const QByteArray&)>& edit) {
    const auto finalPath = FinalPath(path);
    if (!finalPath) {
        return {false, Text::tr("its symbolic links go round in a circle")};
    }
    const QFileInfo file(*finalPath);
    if (!QDir().mkpath(file.absolutePath())) {
        return {false, Text::tr("its folder \"%1\" cannot be made").arg(file.absolutePath())};
    }
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(kLockWaitMs)) {
        return {false, LockProblem(lock)};
    }
    const ConfigRead present = ReadConfigFile(file.absoluteFilePath());
    if (present.outcome == ConfigRead::Outcome::Refused) {
        return {false, present.reason};
    }
    const QByteArray name = QFile::encodeName(file.absoluteFilePath());
    struct stat old {};
    const bool exists = present.outcome == ConfigRead::Outcome::Read && ::stat(name, &old) == 0;
    if (exists && ::access(name, W_OK) != 0) {
        return {false, Text::tr("the file is read-only")};
    }
    RemoveOrphans(file);
    const NewCopy copy = WriteCopy(file, edit(present.contents), exists ? &old : nullptr);
    if (copy.error == EACCES || copy.error == EPERM) {
        return {false, Text::tr("its folder is read-only")};
    }
    if (copy.error != 0) {
        return {false, Because(copy.error)};
    }
    if (::rename(QFile::encodeName(copy.path), name) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(copy.path));
        return {false, Because(error)};
    }
    SyncFolder(file.absolutePath());
    return {true, {}};
}

} // namespace tiko
