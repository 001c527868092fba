// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"
#include "sim/Globals.h"
#include "sim/VirtualClock.h"

#include <cstdint>
#include <optional>

namespace tiko {

enum class ClockKind { Virtual, Real };

// What a run is given: the slider positions, whose traffic levels the generator reads live, and
// the parameters derived from them once; how many frames it runs, and on which clock.
struct RunPlan {
    SliderPositions positions;
    Globals parameters;
    std::optional<std::int64_t> frames; // until interrupted when empty
    ClockKind clock = ClockKind::Real;
    double startTime = kNoonSeconds; // seconds since midnight at the start of a virtual run
};

} // namespace tiko
