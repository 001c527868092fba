// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/SimOptions.h"
#include "tiko-sim/terminal/SignalFlag.h"

#include <cstdio>

namespace tiko {

// Runs the sweep the options ask for, side by side, printing one row per position and lane to
// out as each position's runs are done, in the sweep's order: a table for a person at a
// terminal, else comma-separated values; then draws the fundamental diagram where the options
// ask for it. Once interrupted is raised, the runs under way end, what was done is printed and
// drawn, and the status is 128 + the signal's number.
int RunSweep(const SimOptions& options, std::FILE* out, const SignalFlag& interrupted);

} // namespace tiko
