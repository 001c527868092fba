// SPDX-License-Identifier: MIT
#include "sim/RoadMoves.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

double OnRoad(double centre) {
    return std::clamp(centre, 0.0, static_cast<double>(kRoadLengthTwips));
}

} // namespace

// A car that left in a frame was already beyond the road's end at the frame before: leaving
// takes more than 225 twips (15 px) past the end, and no car moves more than 129 in a frame. So
// a car's last move adds nothing, and once it has left it need not be followed.
RoadShare RoadMoves::Move(double frameMs, double from, double to) {
    if (from == to) {
        return {0, OnRoad(from) == from ? frameMs : 0};
    }
    const double covered = std::abs(OnRoad(to) - OnRoad(from));
    return {covered, frameMs * covered / std::abs(to - from)};
}

} // namespace tiko
