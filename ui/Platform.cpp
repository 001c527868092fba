// SPDX-License-Identifier: MIT
#include "Platform.h"

#include <QCoreApplication>
#include <cstring>

namespace tiko {

Platform::Platform(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            chosenByUser_ = true;
        }
    }
    chosenByUser_ = chosenByUser_ || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void Platform::PreferXWayland() const {
    if (!chosenByUser_ && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        // Wayland stays the fallback should XWayland not answer.
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

// A frame repaints a few small car places. Through shared memory, Qt must wait at every paint
// for the X server to have read the places it flushed the frame before, a round trip that costs
// both sides more processor time than sending those few kilobytes along with the requests.
void Platform::SendPixelsWithRequests() {
    qputenv("QT_XCB_NO_MITSHM", "1");
}

QString Platform::MissingDisplay() const {
    if (chosenByUser_ || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return {};
    }
    return QCoreApplication::translate(
        "tiko::Platform",
        "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set); 'tiko-sim --view' shows the traffic in a terminal");
}

} // namespace tiko
