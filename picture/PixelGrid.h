// SPDX-License-Identifier: MIT
#pragma once

#include "sim/Lane.h"

#include <cmath>

namespace tiko {

// The simulation measures in twips; every picture of the road draws in pixels of the window,
// 15 twips to the pixel.
inline constexpr int kTwipsPerPixel = 15;

inline int ToPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A size that is a whole number of pixels, in pixels; anything else does not compile.
consteval int WholePixels(float twips) {
    const int pixels = static_cast<int>(twips) / kTwipsPerPixel;
    if (static_cast<float>(pixels * kTwipsPerPixel) != twips) {
        throw "not a whole number of pixels";
    }
    return pixels;
}

// The road is 81 x 472 pixels; each car image 26 x 34 pixels, a 1-pixel black frame round its
// 24 x 32 picture.
inline constexpr int kRoadWidth = WholePixels(kRoadWidthTwips);
inline constexpr int kRoadHeight = WholePixels(kRoadLengthTwips);
inline constexpr int kCarImageWidth = WholePixels(kCarWidthTwips);
inline constexpr int kCarImageHeight = WholePixels(kCarHeightTwips);

} // namespace tiko
