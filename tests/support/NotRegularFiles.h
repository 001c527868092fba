// SPDX-License-Identifier: MIT
#pragma once

// What may stand where a regular file is expected, made at a path for a test. A maker returns
// false where this machine cannot make the thing (a device node needs root).

#include <QDir>
#include <QFile>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tiko::testing {

struct NotRegularFile {
    const char* name;
    std::function<bool(const QString& at)> make;
    const char* reasonMentions; // what the program's reason says of it
};

inline std::ostream& operator<<(std::ostream& out, const NotRegularFile& c) {
    return out << c.name;
}

inline bool MakeFifo(const QString& at) {
    return mkfifo(QFile::encodeName(at), 0644) == 0;
}

inline bool MakeFolder(const QString& at) {
    return QDir().mkpath(at);
}

// A device node of our own, of the kind of /dev/null: were it replaced, no real device would
// suffer.
inline bool MakeNullDevice(const QString& at) {
    return mknod(QFile::encodeName(at), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

} // namespace tiko::testing
