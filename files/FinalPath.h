// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/types.h>

namespace tiko {

// As many symbolic links as Linux follows in one path (MAXSYMLINKS), so that a path that opens
// also resolves, and one that does not open does not resolve.
inline constexpr int kLinkHops = 40;

// A symbolic link on the way that another user owns: neither the user who runs the program nor
// root, whose links can lead nowhere root could not write anyway.
struct OthersLink {
    QByteArray path;
    uid_t owner = 0;
};

struct FinalPath {
    QByteArray path;               // absolute; every folder in it real, and its last part no link
    QString problem;               // why the path leads to no file; empty where it leads to one
    QList<OthersLink> othersLinks; // in the order followed
};

// The file a path finally names, resolved as the system resolves it: each symbolic link relative
// to the real folder that holds it, '..' from the real folder. A dangling link names where the
// file will be, and parts missing at the end are appended as they are. Reading and writing both
// go by this, so that they never disagree on the file.
FinalPath ResolveFinalPath(const QByteArray& path);

} // namespace tiko
