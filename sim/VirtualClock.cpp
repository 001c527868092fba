// SPDX-License-Identifier: MIT
#include "sim/VirtualClock.h"

#include "sim/ClockMath.h"

#include <cmath>

namespace tiko {

namespace {

// Derives the time of day from the virtual milliseconds passed since the start.
constexpr double kSecondsPerDay = 86400;

} // namespace

float VirtualClock::SecondsSinceMidnight() {
    const std::uint32_t elapsedMs = ClockElapsed(startMs_, now_);
    // From 86399, 2500 ms later is 86401.5, which wraps to 1.5.
    return static_cast<float>(std::fmod(startSeconds_ + elapsedMs / 1000.0, kSecondsPerDay));
}

} // namespace tiko
