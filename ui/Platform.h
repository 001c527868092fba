// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tiko {

// Which of Qt's window platforms the program opens its window on, and how it hands that platform
// its pixels, decided before Qt starts.
class Platform {
  public:
    Platform(int argc, char** argv);

    // On a Wayland session that has XWayland too, and where the user has chosen no platform,
    // the window opens through XWayland, where it can be placed and kept on top.
    void PreferXWayland() const;
    // On X, the window's pixels travel inside the drawing requests instead of through shared
    // memory (see Platform.cpp for why).
    static void SendPixelsWithRequests();
    // Why no window can be opened, where nothing says where: no platform chosen and neither an
    // X display nor a Wayland one. Empty when there is a display, or a platform was chosen.
    QString MissingDisplay() const;

  private:
    bool chosenByUser_ = false;
};

} // namespace tiko
