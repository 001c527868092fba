// SPDX-License-Identifier: MIT
// tiko-sim: reads its command line, then the stored settings, runs the traffic, or sweeps it over
// a slider's positions, and reports.
#include "generated/Version.h"
#include "program/CommandLineText.h"
#include "program/FileSizeLimit.h"
#include "program/Language.h"
#include "settings/SettingsStore.h"
#include "tiko-sim/SimErrors.h"
#include "tiko-sim/SimOptions.h"
#include "tiko-sim/SimRun.h"
#include "tiko-sim/SimSweep.h"
#include "tiko-sim/terminal/SignalFlag.h"
#include "tiko-sim/terminal/TerminalAbilities.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// A standard descriptor closed at the start would be taken by the next file opened, one of Qt's
// among them, and the output would go there. /dev/null, open for reading only, holds each closed
// one, so that writing there fails as it would on the closed descriptor. Returns whether the
// output was closed.
bool HoldClosedStandardDescriptors() {
    bool outputClosed = false;
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            outputClosed = outputClosed || descriptor == STDOUT_FILENO;
            // The lowest free descriptor, this one, as those below it are open.
            open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
    }
    return outputClosed;
}

bool WantsPlot(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plot") == 0 || std::strncmp(argv[i], "--plot=", 7) == 0) {
            return true;
        }
    }
    return false;
}

// Qt says where it would keep run-time files, which the plot never uses.
QtMessageHandler qtsOwnHandler = nullptr;
void QuietAboutRuntimeFolder(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (!message.startsWith("QStandardPaths:")) {
        qtsOwnHandler(type, context, message);
    }
}

// Text in a picture needs Qt's fonts, which only a QGuiApplication has. Qt's offscreen platform
// gives one without a display and without a window. It gets none of the program's own
// arguments, so that Qt takes none of them for its own (-platform, -display, ...).
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[]) {
    if (!WantsPlot(argc, argv)) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    static int guiArgc = 3;
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* guiArgv[] = {argv[0], platform, offscreen, nullptr};
    qtsOwnHandler = qInstallMessageHandler(QuietAboutRuntimeFolder);
    auto app = std::make_unique<QGuiApplication>(guiArgc, guiArgv);
    qInstallMessageHandler(qtsOwnHandler);
    return app;
}

// The stored settings, with what got in the way of reading them said on standard error.
tiko::SliderPositions StoredPositions() {
    tiko::SliderPositions stored;
    for (const QString& problem : tiko::SettingsStore().ReadPositions(stored)) {
        tiko::Warn(problem);
    }
    return stored;
}

} // namespace

int main(int argc, char* argv[]) {
    tiko::FailWritesPastTheFileSizeLimit();
    // A closed pipe ends a filter quietly, even where its caller ignored the signal.
    std::signal(SIGPIPE, SIG_DFL);
    const bool outputClosed = HoldClosedStandardDescriptors();
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QCoreApplication::setApplicationName(tiko::kSimProgram);
    QCoreApplication::setApplicationVersion(kTikoVersion);
    tiko::InstallTranslations(*app);

    const tiko::SimSurroundings surroundings{
        isatty(STDOUT_FILENO) == 1, tiko::AbilitiesFromEnvironment(), isatty(STDERR_FILENO) == 1,
        static_cast<int>(std::thread::hardware_concurrency())};
    tiko::ParsedOptions parsed = tiko::ParseSimCommandLine(argc, argv, surroundings);
    if (!parsed.options) {
        return tiko::Print(tiko::kSimProgram, parsed.answer);
    }
    if (!parsed.options->defaults) {
        tiko::TakeStoredPositions(*parsed.options, StoredPositions());
    }
    if (outputClosed) {
        return tiko::OutputClosed();
    }
    // Every signal that ends a run ends it between two frames, so the terminal view is always
    // given back (echo, cursor, main screen) and everything is written; the status then says
    // which signal cut a run short.
    const tiko::SignalFlag interrupted({SIGINT, SIGTERM, SIGHUP, SIGQUIT});
    if (parsed.options->sweep) {
        return tiko::RunSweep(*parsed.options, stdout, interrupted);
    }
    return tiko::RunSimulation(*parsed.options, stdout, interrupted);
}
