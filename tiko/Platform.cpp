// SPDX-License-Identifier: MIT
#include "tiko/Platform.h"

#include <QByteArrayView>
#include <QCoreApplication>

namespace tiko {

namespace {

// Qt reads its own options with one dash or two, each followed by its value.
bool IsQtOption(QByteArrayView argument, QByteArrayView name) {
    if (argument.startsWith("--")) {
        argument = argument.sliced(1);
    }
    return argument.startsWith('-') && argument.sliced(1) == name;
}

} // namespace

Platform::Platform(int argc, char** argv) : platform_(qEnvironmentVariable("QT_QPA_PLATFORM")) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (IsQtOption(argv[i], "platform")) {
            platform_ = QString::fromLocal8Bit(argv[++i]);
        } else if (IsQtOption(argv[i], "display")) {
            display_ = QString::fromLocal8Bit(argv[++i]);
        }
    }
}

void Platform::PreferXWayland() const {
    if (platform_.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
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
    if (!platform_.isEmpty() || !DisplayName().isEmpty()) {
        return {};
    }
    return QCoreApplication::translate(
        "tiko::Platform",
        "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set); 'tiko-sim --view' shows the traffic in a terminal");
}

QString Platform::UnopenedDisplay() const {
    const QString display = DisplayName();
    if (display.isEmpty()) {
        return QCoreApplication::translate("tiko::Platform",
                                           "the window platform \"%1\" cannot open a display")
            .arg(platform_);
    }
    return QCoreApplication::translate(
               "tiko::Platform",
               "the display \"%1\" cannot be opened; 'tiko-sim --view' shows the traffic in a "
               "terminal")
        .arg(display);
}

QString Platform::DisplayName() const {
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (platform_.startsWith(QLatin1String("wayland"))) {
        return wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland;
    }
    if (!display_.isEmpty()) {
        return display_;
    }
    const QString x = qEnvironmentVariable("DISPLAY");
    return x.isEmpty() ? wayland : x;
}

} // namespace tiko
