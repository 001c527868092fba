// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "Language.h"
#include "Platform.h"
#include "Road.h"
#include "Version.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

namespace {

void Name(QCoreApplication& app) {
    app.setApplicationName("tiko");
    app.setApplicationVersion(kTikoVersion);
}

int Print(int status, const QString& message) {
    std::FILE* stream = status == 0 ? stdout : stderr;
    std::fprintf(stream, "%s%s\n", status == 0 ? "" : "tiko: ", qPrintable(message.trimmed()));
    return std::fflush(stream) == 0 ? status : 1;
}

// The command line is read, and the display looked for, before anything needs one: --help and
// --version work without a display, and its absence is told in words.
std::optional<int> Answered(int argc, char* argv[], const tiko::Platform& platform) {
    QCoreApplication app(argc, argv);
    Name(app);
    tiko::InstallTranslations(app);
    const tiko::CommandLine line = tiko::ReadCommandLine(app.arguments());
    if (!line.run) {
        return Print(line.exitStatus, line.message);
    }
    if (const QString missing = platform.MissingDisplay(); !missing.isEmpty()) {
        return Print(1, missing);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    const tiko::Platform platform(argc, argv);
    if (const auto status = Answered(argc, argv, platform)) {
        return *status;
    }
    platform.PreferXWayland();
    QApplication app(argc, argv);
    Name(app);
    tiko::InstallTranslations(app);
    QGuiApplication::setDesktopFileName("org.brenk.tiko");
    // Window managers and task bars show the window's own icon small; launchers take the large
    // sizes from the installed theme icons. Each size here is decoded at start.
    QIcon icon;
    for (const int size : {32, 48, 64}) {
        icon.addFile(QString(":/assets/icon-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    tiko::Road road;
    road.ShowCentred();
    return app.exec();
}
