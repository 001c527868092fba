#include "SettingsStore.h"
#include "SimOptions.h"
#include "SimRun.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> interrupted{false};

void Interrupt(int) {
    interrupted = true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tiko-sim");

    tiko::SliderPositions stored;
    tiko::SettingsStore().ReadPositions(stored);
    const tiko::ParsedOptions parsed = tiko::ParseSimOptions(app.arguments(), stored);
    if (!parsed.options) {
        std::FILE* stream = parsed.exitStatus == 0 ? stdout : stderr;
        const char* prefix = parsed.exitStatus == 0 ? "" : "tiko-sim: ";
        std::fprintf(stream, "%s%s\n", prefix, qPrintable(parsed.message.trimmed()));
        return parsed.exitStatus;
    }
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    return tiko::RunSimulation(*parsed.options, stdout, interrupted);
}
