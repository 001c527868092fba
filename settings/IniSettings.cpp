// SPDX-License-Identifier: MIT
#include "IniSettings.h"

#include <QFile>
#include <QSettings>
#include <atomic>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tiko {

namespace {

// QSettings keeps the files it has read, by name, and reads one again only when its size or its
// modification time has changed. The texts handed over here come one after another under the
// same few names, so each gets a modification time of its own.
bool MakeTimeUnique(int fd) {
    static std::atomic<qint64> texts{0};
    const timespec time{static_cast<time_t>(++texts), 0};
    const timespec times[2]{time, time};
    return ::futimens(fd, times) == 0;
}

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

} // namespace

std::optional<QVariantMap> ReadIniSettings(const QByteArray& text) {
    // QSettings reads only files: the text goes into a file in memory, which needs no disk space
    // and has no name to leave behind.
    const int fd = ::memfd_create("Brenk Tiko.ini", MFD_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    if (file.write(text) != text.size() || !file.flush() || !MakeTimeUnique(fd)) {
        return std::nullopt;
    }
    QSettings settings(QStringLiteral("/proc/self/fd/%1").arg(fd), QSettings::IniFormat);
    return ReadAll(settings);
}

} // namespace tiko
