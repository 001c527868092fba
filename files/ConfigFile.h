// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace tiko {

// A small configuration file, read without ever blocking and replaced only by a whole copy
// that is on the disk. Anything larger than this is not the program's.
inline constexpr qint64 kLargestConfigFile = 1024 * 1024;

// Which file was read, and as it was then: the same file of the same size and time still holds
// the same contents.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint32 owner = 0;
    bool operator==(const FileStamp&) const = default;
};

struct ConfigRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    QByteArray contents;
    QString reason;       // why a file that stands there was not read
    QByteArray finalPath; // the file the path finally names (FinalPath.h), where it names one
    FileStamp stamp;      // the file read
};

// Reads the file a path finally names (see FinalPath.h) if it is a regular file of at most
// kLargestConfigFile bytes. A FIFO, a device, a folder, a socket or a larger file is refused
// without being opened for long: nothing here waits for a writer.
ConfigRead ReadConfigFile(const QString& path);

// Whether the file read is still there as it was read.
bool StillAsRead(const ConfigRead& read);

// What an edit makes of a file's contents: the new contents, or why the file is to stay as it is.
struct ConfigEdit {
    QByteArray contents;
    QString problem; // empty where the contents are to be written
};

struct ConfigWrite {
    bool ok = false;
    QString reason; // why the file could not be replaced, in words for the user
};

// Replaces the file the path finally names with what `edit` makes of its present contents (empty
// where there is none), as FileReplacement.h says, under its lock (LockFile.h), every step in the
// folder opened once (FinalFolder.h). A symbolic link is followed, as ReadConfigFile follows it,
// and stays a link; one of another user leads only to that user's own file. A path that names
// anything but a regular file or nothing, a file that ReadConfigFile refuses, and new contents
// that it would refuse leave the file as it is. Missing folders are made, for the user alone.
ConfigWrite UpdateConfigFile(const QString& path,
                             const std::function<ConfigEdit(const QByteArray&)>& edit);

} // namespace tiko
