// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace tiko {

// A small configuration file, read without ever blocking and replaced only by a whole copy
// that is on the disk. Anything larger than this is not the program's.
inline constexpr qint64 kLargestConfigFile = 1024 * 1024;

struct ConfigRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    QByteArray contents;
    QString reason; // why a file that stands there was not read
};

// Reads the file a path names (following symbolic links) if it is a regular file of at most
// kLargestConfigFile bytes. A FIFO, a device, a folder, a socket or a larger file is refused
// without being opened for long: nothing here waits for a writer.
ConfigRead ReadConfigFile(const QString& path);

struct ConfigWrite {
    bool ok = false;
    QString reason; // why the file could not be replaced, in words for the user
};

// Replaces the file with what `edit` makes of its present contents (empty where there is none).
// A symbolic link is followed and stays a link; the file it names is replaced. The new file is
// written beside the old one, flushed to the disk and read back before it takes the old one's
// place, with the old one's mode; until then the old file is untouched. Updates are serialised
// by a lock file beside the path, waited for about a second. A path that names anything but a
// regular file or nothing, or a file that ReadConfigFile refuses, is not written.
ConfigWrite UpdateConfigFile(const QString& path,
                             const std::function<QByteArray(const QByteArray&)>& edit);

} // namespace tiko
