// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace tiko {

// The simulation measures in twips; the window draws in pixels, 15 twips to the pixel.
inline constexpr int kTwipsPerPixel = 15;

inline int ToPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// The road: 81 x 472 pixels (1215 x 7080 twips); each car image 26 x 34 pixels, a 1-pixel black
// frame round its 24 x 32 picture.
inline constexpr int kRoadWidth = 81;
inline constexpr int kRoadHeight = 472;
inline constexpr int kCarImageWidth = 26;
inline constexpr int kCarImageHeight = 34;

} // namespace tiko
