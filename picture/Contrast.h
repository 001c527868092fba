// SPDX-License-Identifier: MIT
#pragma once

#include "picture/Colours.h"

#include <algorithm>
#include <cmath>

namespace tiko {

// How bright a colour looks, from 0 (black) to 1 (white): the sRGB channels made linear and
// weighted by the eye's sensitivity, as WCAG defines relative luminance.
inline double RelativeLuminance(Rgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black and white).
inline double ContrastRatio(Rgb a, Rgb b) {
    const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
    const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The colour mixed with just enough white to reach the contrast ratio against a dark
// background; the colour itself where it already does. Its hue stays, so a blue car stays blue.
inline Rgb LightenedFor(Rgb colour, Rgb background, double ratio) {
    const auto mix = [](int channel, int step) { return channel + (255 - channel) * step / 255; };
    Rgb lighter = colour;
    for (int step = 1; step <= 255 && ContrastRatio(lighter, background) < ratio; ++step) {
        lighter = {mix(colour.red, step), mix(colour.green, step), mix(colour.blue, step)};
    }
    return lighter;
}

} // namespace tiko
