// SPDX-License-Identifier: MIT
#include "generated/Version.h"
#include "program/FileSizeLimit.h"
#include "program/Language.h"
#include "settings/SettingsStore.h"
#include "tiko/ApplicationStart.h"
#include "tiko/CommandLine.h"
#include "tiko/Platform.h"
#include "tiko/QtArguments.h"
#include "tiko/Road.h"

#include <QApplication>
#include <QIcon>
#include <variant>

namespace {

void Name(QCoreApplication& app) {
    app.setApplicationName(tiko::kTikoProgram);
    app.setApplicationVersion(kTikoVersion);
}

// The command line is read, and the display looked for, before anything needs one: --help and
// --version work without a display, and its absence is told in words. Either the status to end
// with, or what to say should the display fail to open, in the user's language.
std::variant<int, QString> Answered(int& argc, char* argv[], const tiko::Platform& platform) {
    QCoreApplication app(argc, argv);
    Name(app);
    tiko::InstallTranslations(app);
    if (const auto answer = tiko::ReadCommandLine(app.arguments())) {
        return tiko::Print(tiko::kTikoProgram, *answer);
    }
    if (const QString missing = platform.MissingDisplay(); !missing.isEmpty()) {
        return tiko::Print(tiko::kTikoProgram, {1, missing});
    }
    return platform.UnopenedDisplay();
}

} // namespace

int main(int argc, char* argv[]) {
    tiko::FailWritesPastTheFileSizeLimit();
    tiko::QtArguments arguments(argc, argv);
    const tiko::Platform platform(arguments.argc(), arguments.argv());
    const auto answered = Answered(arguments.argc(), arguments.argv(), platform);
    if (const int* status = std::get_if<int>(&answered)) {
        return *status;
    }
    platform.PreferXWayland();
    tiko::Platform::SendPixelsWithRequests();
    const auto app =
        tiko::StartApplication(arguments.argc(), arguments.argv(), std::get<QString>(answered));
    Name(*app);
    tiko::InstallTranslations(*app);
    QGuiApplication::setDesktopFileName("org.brenk.tiko");
    // Window managers and task bars show the window's own icon small; launchers take the large
    // sizes from the installed theme icons. Each size here is decoded at start.
    QIcon icon;
    for (const int size : {32, 48, 64}) {
        icon.addFile(QString(":/assets/icon-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    tiko::SettingsStore store;
    tiko::Road road(store);
    road.ShowCentred();
    return app->exec();
}
