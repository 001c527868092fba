// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/FrameLengths.h"
#include "tiko-sim/report/RunEnding.h"
#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/TrafficFigures.h"

#include <QString>

namespace tiko {

// The run's figures for a person at a terminal: what the run was given and how to run it again,
// how it ended where it ended early, then a short table, one column per lane, in the user's
// language and number format; its last line ends without a newline.
QString SummaryTable(const RunSetup& setup, const RunEnding& ending, const RunFigures& figures,
                     const FrameLengths& lengths);

} // namespace tiko
