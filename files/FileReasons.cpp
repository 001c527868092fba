// SPDX-License-Identifier: MIT
#include "files/FileReasons.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace tiko {

namespace {

// The texts of every file the settings read and write share one translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::ConfigFile)
};

} // namespace

// Only the file-type bits of `mode` count, so a full st_mode and a bare S_IFDIR or S_IFLNK give
// the same text. Callers rule out a regular file first; one passed here would fall through to the
// last text.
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
    // Matches only a status taken without following links, or the S_IFLNK that LockFile passes for
    // ELOOP.
    if (S_ISLNK(mode)) {
        return Text::tr("a symbolic link stands where the file should be");
    }
    return Text::tr("something that is not a regular file stands where the file should be");
}

// The result must never be empty, since callers read an empty reason as success.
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
    // Also passed by the path walk itself, without a failed call: in /a/file/b, where /a/file is a
    // regular file, "b" is still left to walk.
    case ENOTDIR:
        return Text::tr("a part of its path is not a folder");
    case EIO:
        return Text::tr("the disk reported an input/output error");
    case EFBIG:
        return Text::tr("the file would be larger than the file-size limit Tiko runs under "
                        "(ulimit -f)");
    case EMFILE:
    case ENFILE:
        return Text::tr("too many files are open (ulimit -n)");
    default:
        // strerror answers in the locale's encoding, and its buffer may be reused, so the text is
        // copied at once.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace tiko
