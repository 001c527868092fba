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
// the parameters derived from them once; how many frames it runs, on which clock, and which
// stream of random draws it takes.
struct RunPlan {
    SliderPositions positions;
    Globals parameters;
    std::optional<std::int64_t> frames; // until interrupted when empty
    ClockKind clock = ClockKind::Real;
    double startTime = kNoonSeconds; // seconds since midnight at the start of a virtual run
    std::uint32_t seed = 0;          // 0: the window's own draws (see SeededRandom)
};

} // namespace tiko
