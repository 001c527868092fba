// SPDX-License-Identifier: MIT
#include "CommandLineText.h"
#include "Language.h"
#include "SettingsStore.h"
#include "SimOptions.h"
#include "SimRun.h"
#include "TerminalView.h"
#include "Version.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

std::atomic<bool> interrupted{false};

void Interrupt(int) {
    interrupted = true;
}

// Every signal that ends a run ends it between two frames, so the terminal view is always
// given back (echo, cursor, main screen) and the summary is written.
void EndRunsOnSignals() {
    struct sigaction action {};
    action.sa_handler = Interrupt;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(tiko::kSimProgram);
    QCoreApplication::setApplicationVersion(kTikoVersion);
    tiko::InstallTranslations(app);

    tiko::SimSurroundings surroundings;
    tiko::SettingsStore().ReadPositions(surroundings.stored);
    surroundings.outputIsTerminal = isatty(STDOUT_FILENO) == 1;
    surroundings.terminalHasColour = tiko::TerminalHasColour();
    const tiko::ParsedOptions parsed = tiko::ParseSimOptions(app.arguments(), surroundings);
    if (!parsed.options) {
        return tiko::Print(tiko::kSimProgram, parsed.answer);
    }
    EndRunsOnSignals();
    return tiko::RunSimulation(*parsed.options, stdout, interrupted);
}
