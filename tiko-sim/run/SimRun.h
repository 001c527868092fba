// SPDX-License-Identifier: MIT
#pragma once

#include "SimOptions.h"

#include <atomic>
#include <cstdio>

namespace tiko {

// Runs the headless traffic as the options say, printing listings and the closing summary to
// out. Ends early once interrupted becomes true.
int RunSimulation(const SimOptions& options, std::FILE* out, const std::atomic<bool>& interrupted);
// Says that the run's output cannot be written as standard output is closed; returns the status
// to end with.
int OutputClosed();

} // namespace tiko
