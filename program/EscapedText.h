// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tiko {

// A message on a terminal may echo what came from outside (an argument, a display's name, a path
// from the environment), whose control characters would break the one-line message or reach the
// terminal as commands (an escape sequence can set its title). This shows them escaped instead:
// "\n", "\t", "\r", "\e", and "\x07" for the others.
QString WithControlsEscaped(const QString& text);

} // namespace tiko
