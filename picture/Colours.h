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

// How far apart two colours are, as the square of their distance in RGB: the nearest colour of a
// palette is the one with the least.
constexpr int SquaredDistance(Rgb a, Rgb b) {
    const auto square = [](int d) { return d * d; };
    return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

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
