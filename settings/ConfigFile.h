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

// What an edit makes of a file's contents: the new contents, or why the file is to stay as it is.
struct ConfigEdit {
    QByteArray contents;
    QString problem; // empty where the contents are to be written
};

struct ConfigWrite {
    bool ok = false;
    QString reason; // why the file could not be replaced, in words for the user
};

// Replaces the file with what `edit` makes of its present contents (empty where there is none).
// A symbolic link is followed and stays a link: the file it finally names is replaced, by a
// QSaveFile that gets no name until it is whole and flushed to the disk and then takes the old
// file's place, with its mode, and with its owner and group where another user owns it. Updates
// are serialised by a lock file beside that file, waited for about a second. A path that names
// anything but a regular file or nothing, a file that ReadConfigFile refuses, and new contents
// that it would refuse leave the file as it is. Missing folders are made, for the user alone.
ConfigWrite UpdateConfigFile(const QString& path,
                             const std::function<ConfigEdit(const QByteArray&)>& edit);

} // namespace tiko
