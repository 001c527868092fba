// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace tiko {

// What tiko's command line asks for before the window is opened: to run, or to print the help
// or the version, or an error, and end. Qt's own options (-platform, -display, -style and the
// like) are known and left to Qt.
struct CommandLine {
    bool run = true;
    int exitStatus = 0;
    QString message; // what to print when not running: on stdout at status 0, else on stderr
};

CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace tiko
