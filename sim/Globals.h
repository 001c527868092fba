// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tiko {

// The simulation parameters shared by the frame loop and the car generator. The options write
// FrameDelay, BaseSpeed and SafeDistance; the frame loop writes FrameStart.
struct Globals {
    std::int32_t FrameStart = 0;      // clock reading in ms at the start of the current frame
    std::int16_t FrameDelay = 50;     // least length of a frame, ms
    std::int16_t BaseSpeed = 40;      // twips per frame added to each new car's random speed
    std::int16_t SafeDistance = 1750; // twips under which a follower takes the speed ahead
};

} // namespace tiko
