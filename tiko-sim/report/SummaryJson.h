// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/FrameLengths.h"
#include "tiko-sim/report/RunEnding.h"
#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/TrafficFigures.h"

#include <string>

namespace tiko {

// The closing summary line: what the run was given and how it ended, the frames' lengths and the
// figures of the run.
std::string SummaryJson(const RunSetup& setup, const RunEnding& ending, const FrameLengths& lengths,
                        const RunFigures& figures);

} // namespace tiko
