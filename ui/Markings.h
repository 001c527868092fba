// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <array>

namespace tiko {

// The five lines painted on the road, each one pixel wide over the road's whole height.
struct Marking {
    int xTwips;
    QColor colour;
    bool dashed;
};

inline const QColor kOrange(255, 128, 0);

inline const std::array<Marking, 5> kMarkings{{
    {0, kOrange, false},                // YellowLineL1
    {60, kOrange, false},               // YellowLineL2
    {600, QColor(255, 255, 255), true}, // DottedLine
    {1140, kOrange, false},             // YellowLineR1
    {1200, kOrange, false},             // YellowLineR2
}};

// The centre line's dash: so many pixels drawn, then so many left black.
inline constexpr int kDashOn = 4;
inline constexpr int kDashOff = 2;

} // namespace tiko
