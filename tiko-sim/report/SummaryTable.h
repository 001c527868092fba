// SPDX-License-Identifier: MIT
#pragma once

#include "FrameLengths.h"
#include "TrafficFigures.h"

#include <QString>

namespace tiko {

// The run's figures for a person at a terminal: a short table, one column per lane, in the
// user's language and number format; its last line ends without a newline.
QString SummaryTable(const RunFigures& figures, const FrameLengths& lengths);

} // namespace tiko
