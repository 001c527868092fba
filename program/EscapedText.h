// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tiko {

// A message on a terminal may echo what came from outside (an argument, a display's name, a path
// from the environment), whose control characters would break the one-line message or reach the
// terminal as commands (an escape sequence can set its title); its bidirectional and zero-width
// characters would show the text in another order or hide part of it. This shows them all
// escaped instead: "\n", "\t", "\r", "\e", "\x07" for the other controls, "\u202e" for format
// characters and separators, "\U000e0001" beyond the first 65536 code points.
QString WithControlsEscaped(const QString& text);

} // namespace tiko
