// SPDX-License-Identifier: MIT
#include "ini/IniSettings.h"

#include "files/Descriptor.h"
#include "files/FileReasons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tiko {

namespace {

// The texts of every file the settings read and write share one translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

// QSettings keeps the files it has read, by name, and reads one again only when its size or its
// modification time has changed. The texts handed over here come one after another under the
// same few names, so each gets a modification time of its own.
int MakeTimeUnique(int fd) {
    static std::atomic<qint64> texts{0};
    const timespec time{static_cast<time_t>(++texts), 0};
    const timespec times[2]{time, time};
    return ::futimens(fd, times) == 0 ? 0 : errno;
}

// Writes the whole text into a new, empty file; the system's error, 0 when done.
int WriteText(int fd, const QByteArray& text) {
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t written = ::write(fd, text.constData() + done, text.size() - done);
        if (written < 0 && errno != EINTR) {
            return errno;
        }
        done += std::max<ssize_t>(written, 0);
    }
    return MakeTimeUnique(fd);
}

bool SameFile(const QByteArray& name, int fd) {
    struct stat named {};
    struct stat open {};
    return ::stat(name.constData(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// A file of the text, under a name QSettings can open, for as long as it lives.
class TextFile {
  public:
    explicit TextFile(const QByteArray& text) {
        if (!InMemory(text)) {
            OnDisk(text);
        }
    }
    ~TextFile() {
        if (!removeAfter_.isEmpty()) {
            ::unlink(removeAfter_.constData());
        }
    }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    const QByteArray& name() const { return name_; }
    int error() const { return error_; }

  private:
    // Needs no disk space and has no name to leave behind; but its name is only in /proc.
    bool InMemory(const QByteArray& text) {
        Descriptor fd(::memfd_create("Brenk Tiko.ini", MFD_CLOEXEC));
        const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd.get());
        error_ = fd.valid() ? WriteText(fd.get(), text) : errno;
        if (error_ != 0 || !SameFile(name, fd.get())) {
            return false;
        }
        fd_ = std::move(fd);
        name_ = name;
        return true;
    }

    void OnDisk(const QByteArray& text) {
        QByteArray name = QFile::encodeName(QDir::tempPath()) + "/tiko-settings-XXXXXX";
        Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
        if (!fd.valid()) {
            error_ = errno;
            return;
        }
        removeAfter_ = name;
        error_ = WriteText(fd.get(), text);
        if (error_ == 0) {
            fd_ = std::move(fd);
            name_ = name;
        }
    }

    Descriptor fd_;
    QByteArray name_;
    QByteArray removeAfter_;
    int error_ = 0;
};

QVariantMap ReadAll(QSettings& settings) {
    QVariantMap values;
    for (const QString& key : settings.allKeys()) {
        // A key spelled with extra slashes ("Options//Frame Rate") is looked up under its plain
        // spelling, which may hold another value or none; one of slashes alone, under none.
        const QString plain = key.split('/', Qt::SkipEmptyParts).join('/');
        if (!plain.isEmpty() && settings.contains(plain)) {
            values.insert(plain, settings.value(plain));
        }
    }
    return values;
}

// QSettings says only that it could not open the file. Where no file descriptor is left, a try
// to open another finds that out.
QString WhyQSettingsCannotOpen() {
    const Descriptor probe(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return probe.valid() ? Text::tr("QSettings cannot open it") : Because(errno);
}

void Tell(QString* problem, const QString& reason) {
    if (problem) {
        *problem = reason;
    }
}

} // namespace

std::optional<QVariantMap> ReadIniSettings(const QByteArray& text, QString* problem) {
    const TextFile file(text);
    if (file.name().isEmpty()) {
        Tell(problem, Because(file.error()));
        return std::nullopt;
    }
    return ReadIniFile(file.name(), problem);
}

std::optional<QVariantMap> ReadIniFile(const QByteArray& name, QString* problem) {
    QSettings settings(QFile::decodeName(name), QSettings::IniFormat);
    // A file that stands but cannot be opened (no descriptor left, say) reads as empty.
    if (settings.status() == QSettings::AccessError) {
        Tell(problem, WhyQSettingsCannotOpen());
        return std::nullopt;
    }
    return ReadAll(settings);
}

} // namespace tiko
