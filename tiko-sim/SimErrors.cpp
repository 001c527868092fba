// SPDX-License-Identifier: MIT
#include "tiko-sim/SimErrors.h"

#include "tiko-sim/SimOptions.h"

#include <QCoreApplication>
#include <cstring>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SimErrors)
};

// One exit status covers a failed stream, plot, movie or recorded file, so a caller tells them
// apart by the text alone.
constexpr int kOutputFailed = 1;

int OutputFailedBecause(const QString& reason) {
    return Print(kSimProgram, {kOutputFailed, Text::tr("cannot write the output: %1").arg(reason)});
}

} // namespace

int OutputFailed(int error) {
    // strerror answers in the encoding of the locale, hence fromLocal8Bit and not fromUtf8. The
    // text is copied into a QString at once, before a later strerror call can overwrite it.
    return OutputFailedBecause(QString::fromLocal8Bit(std::strerror(error)));
}

int OutputClosed() {
    return OutputFailedBecause(Text::tr("standard output is closed"));
}

CommandLineAnswer PlotFailure(const QString& path, const QString& reason) {
    // Both values go into one arg call: with two chained calls, a path containing "%2" would
    // swallow the reason.
    return {kOutputFailed, Text::tr("cannot write the plot \"%1\": %2").arg(path, reason)};
}

int PlotFailed(const QString& path, const QString& reason) {
    // Printing goes through PlotFailure, so a failure said at once reads the same as one kept for
    // later.
    return Print(kSimProgram, PlotFailure(path, reason));
}

CommandLineAnswer FileFailure(const QString& path, const QString& reason) {
    return {kOutputFailed, Text::tr("cannot write \"%1\": %2").arg(path, reason)};
}

int FileFailed(const QString& path, const QString& reason) {
    return Print(kSimProgram, FileFailure(path, reason));
}

CommandLineAnswer MovieFailure(const QString& path, const QString& reason) {
    return {kOutputFailed, Text::tr("cannot write the movie \"%1\": %2").arg(path, reason)};
}

int MovieFailed(const QString& path, const QString& reason) {
    return Print(kSimProgram, MovieFailure(path, reason));
}

} // namespace tiko
