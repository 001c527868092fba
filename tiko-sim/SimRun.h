// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/SimOptions.h"

#include <atomic>
#include <cstdio>

namespace tiko {

// Runs the headless traffic as the options say, printing listings and the closing summary to
// out, drawing the time-space diagram or the terminal view where they ask for one. Ends early
// once interrupted becomes true. Returns the status to end with.
int RunSimulation(const SimOptions& options, std::FILE* out, const std::atomic<bool>& interrupted);

} // namespace tiko
