// SPDX-License-Identifier: MIT
#pragma once

#include "FrameLengths.h"
#include "TrafficFigures.h"

#include <string>

namespace tiko {

// The closing summary line: the frames' lengths and the figures of the run.
std::string SummaryJson(const FrameLengths& lengths, const RunFigures& figures);

} // namespace tiko
