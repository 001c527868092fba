// SPDX-License-Identifier: MIT
#pragma once

#include "sim/Lane.h"

namespace tiko {

// A colour as red, green and blue, each from 0 to 255.
struct Rgb {
    int red;
    int green;
    int blue;

    bool operator==(const Rgb&) const = default;
};

// The seven body colours of the sprite cells, left to right. The pictures in assets/ are drawn
// with them; the road window shows them, and tiko-sim draws each car in its car's colour.
inline constexpr Rgb kCellColours[kColourCells] = {
    {255, 0, 0}, {255, 255, 0}, {0, 255, 0},     {0, 255, 255},
    {0, 0, 255}, {255, 0, 255}, {222, 222, 222},
};

// The templates' own pictures, shown by a car whose cell was never set: blue and cyan.
inline constexpr PerLane<Rgb> kTemplateColours{kCellColours[4], kCellColours[3]};

// The road's markings: orange edge lines and a white dashed centre line on black.
inline constexpr Rgb kRoadColour{0, 0, 0};
inline constexpr Rgb kEdgeLineColour{255, 128, 0};
inline constexpr Rgb kCentreLineColour{255, 255, 255};

} // namespace tiko
