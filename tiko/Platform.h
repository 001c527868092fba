// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tiko {

// Which of Qt's window platforms the program opens its window on, on which display, and how it
// hands that platform its pixels, decided before Qt starts.
class Platform {
  public:
    // The command line as Qt is to read it (see QtArguments).
    Platform(int argc, char** argv);

    // On a Wayland session that has XWayland too, and where the user has chosen no platform,
    // the window opens through XWayland, where it can be placed and kept on top.
    void PreferXWayland() const;
    // On X, the window's pixels travel inside the drawing requests instead of through shared
    // memory (see Platform.cpp for why).
    static void SendPixelsWithRequests();
    // Why no window can be opened, where nothing says where: no platform chosen, no display
    // named on the command line, and neither an X display nor a Wayland one in the environment.
    // Empty when there is a display, or a platform was chosen.
    QString MissingDisplay() const;
    // What to say should the display the window is to open on not open, in the user's language.
    QString UnopenedDisplay() const;

  private:
    // The display Qt will connect to, as far as it can be told before it tries: the one named on
    // the command line, else the environment's. Empty where nothing names one.
    QString DisplayName() const;

    QString platform_; // as chosen on the command line or in QT_QPA_PLATFORM; empty if not
    QString display_;  // as named on the command line (-display); empty if not
};

} // namespace tiko
