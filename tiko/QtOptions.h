// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace tiko {

// The options QGuiApplication, QApplication and their window platforms take for themselves.
inline constexpr std::array<const char*, 19> kQtOptionsWithValue{"platform",
                                                                 "platformpluginpath",
                                                                 "platformtheme",
                                                                 "plugin",
                                                                 "qwindowgeometry",
                                                                 "qwindowicon",
                                                                 "qwindowtitle",
                                                                 "display",
                                                                 "geometry",
                                                                 "style",
                                                                 "stylesheet",
                                                                 "session",
                                                                 "title",
                                                                 "icon",
                                                                 "name",
                                                                 "qmljsdebugger",
                                                                 "visual",
                                                                 "im",
                                                                 "inputstyle"};
// Options that stand alone, without a value. QtArguments consults only the list above, so a flag
// such as "-sync" passes through as it is and the argument after it is examined on its own. An
// option that takes a value belongs in the list above: placed here, its joined form "-name=value"
// would not be split, and a separate value that looks like an option could itself be split. Names
// are written without dashes, and the array size has to grow with the list.
inline constexpr std::array<const char*, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                     "sync"};

} // namespace tiko
