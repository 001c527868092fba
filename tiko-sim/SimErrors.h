// SPDX-License-Identifier: MIT
#pragma once

#include "program/CommandLineText.h"

#include <QString>

namespace tiko {

// What a shell expects of a program a signal ended: this and the signal's number.
inline constexpr int kSignalledStatus = 128;

// What tiko-sim says when it cannot write what it was asked for: on standard error, behind its
// name. Each printer returns the status to end with.

// The output cannot be written, and why (errno).
int OutputFailed(int error);
// The output cannot be written, as standard output is closed.
int OutputClosed();
// The picture cannot be written into its file, and why: said at once, or kept to be said.
int PlotFailed(const QString& path, const QString& reason);
CommandLineAnswer PlotFailure(const QString& path, const QString& reason);
// A file the run records into (--trips, --series) cannot be written, and why.
int FileFailed(const QString& path, const QString& reason);
CommandLineAnswer FileFailure(const QString& path, const QString& reason);
// The movie cannot be written into its file, and why: said at once, or kept to be said.
int MovieFailed(const QString& path, const QString& reason);
CommandLineAnswer MovieFailure(const QString& path, const QString& reason);

} // namespace tiko
