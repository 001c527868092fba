// SPDX-License-Identifier: MIT
#pragma once

#include "program/CommandLineText.h"

#include <QStringList>
#include <optional>

namespace tiko {

inline constexpr const char* kTikoProgram = "tiko";

// What tiko's command line asks for before the window is opened: the help, the version, or an
// error, each with the program's end; none when the window is to open. Qt's own options
// (-platform, -display, -style and the like) are known and left to Qt.
std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments);

} // namespace tiko
