// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/SimOptions.h"

#include <atomic>
#include <cstdio>

namespace tiko {

// Runs the sweep the options ask for, side by side, printing one row per run and lane to out as
// the runs are done, in the sweep's order: a table for a person at a terminal, else
// comma-separated values; then draws the fundamental diagram where the options ask for it. Once
// interrupted is raised, the runs under way end and what was done is printed and drawn.
int RunSweep(const SimOptions& options, std::FILE* out, const std::atomic<bool>& interrupted);

} // namespace tiko
