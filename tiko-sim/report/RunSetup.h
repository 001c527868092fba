// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"

#include <QString>
#include <optional>
#include <string>

namespace tiko {

// What a run was given, besides its length: with the frames it ran, enough to run it again.
struct RunSetup {
    SliderPositions positions;
    // The time of day a virtual run's clock started at; empty for a run on the real clock,
    // whose draws follow the wall clock and cannot be repeated.
    std::optional<double> virtualStartSeconds;
};

// A setting's name on the command line and in the summary: "frame-rate" for "Frame Rate".
std::string OptionName(const SettingInfo& setting);

// The five positions in words, as the options dialog names them.
QString PositionsInWords(const SliderPositions& positions);

// The command line that runs the same virtual run again: "tiko-sim --frames 2000 ...".
QString CommandToRepeat(const RunSetup& setup, std::int64_t frames);

} // namespace tiko
