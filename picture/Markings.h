// SPDX-License-Identifier: MIT
#pragma once

#include "picture/Colours.h"

#include <array>

namespace tiko {

// The five lines painted on the road, each one pixel wide over the road's whole height.
struct Marking {
    int xTwips;
    Rgb colour;
    bool dashed;
};

inline constexpr std::array<Marking, 5> kMarkings{{
    {0, kEdgeLineColour, false},    // YellowLineL1
    {60, kEdgeLineColour, false},   // YellowLineL2
    {600, kCentreLineColour, true}, // DottedLine
    {1140, kEdgeLineColour, false}, // YellowLineR1
    {1200, kEdgeLineColour, false}, // YellowLineR2
}};

// The centre line's dash: so many pixels drawn, then so many left black.
inline constexpr int kDashOn = 4;
inline constexpr int kDashOff = 2;

} // namespace tiko
