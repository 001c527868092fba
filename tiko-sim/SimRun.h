// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/SimOptions.h"
#include "tiko-sim/terminal/SignalFlag.h"

#include <cstdio>

namespace tiko {

// Runs the headless traffic as the options say, printing listings and the closing summary to
// out, drawing the time-space diagram or the terminal view and recording the trips and the
// series where they ask for them. Ends early once interrupted is raised, with everything written
// as far as the run came. Returns the status to end with: 128 + the signal's number for a run
// with an end that a signal cut short.
int RunSimulation(const SimOptions& options, std::FILE* out, const SignalFlag& interrupted);

} // namespace tiko
