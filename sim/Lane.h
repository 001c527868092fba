// SPDX-License-Identifier: MIT
#pragma once

// The road, its two lanes and their fixed geometry, declared once. All positions and sizes are
// twips (15 to the pixel), measured from the top-left corner of the road with y growing
// downwards.

#include <cstdint>

namespace tiko {

enum class Lane { North, South };

inline constexpr Lane kLanes[] = {Lane::North, Lane::South};

// One of a thing for each lane, picked by the lane.
template <typename T> struct PerLane {
    T north{};
    T south{};

    constexpr T& operator[](Lane lane) { return lane == Lane::North ? north : south; }
    constexpr const T& operator[](Lane lane) const { return lane == Lane::North ? north : south; }
};

// A car's number in its lane: 1 for the lane's first car and one more for each further car,
// never reused. Element 0 of a lane's images is its template.
using CarIndex = std::int64_t;

// The road from its left edge line to the right one, whose last column starts at 1200; the
// markings run its whole length.
inline constexpr float kRoadWidthTwips = 1215;
inline constexpr float kRoadLengthTwips = 7080;

// Every car image: its 24 x 32 pixel picture in a frame one pixel wide.
inline constexpr float kCarWidthTwips = 390;
inline constexpr float kCarHeightTwips = 510;
// The centre of a car whose top is there, in twips from the road's top, as its moves are measured.
constexpr double CarCentre(float top) {
    return static_cast<double>(top) + kCarHeightTwips / 2;
}

// The road's top end for the cars: south cars enter with their top there, above the road, and
// north cars have left once their top has passed it.
inline constexpr float kTopEndTwips = -480;
// How far a lane's newest car must have come from its entry, besides the safe distance, before
// the next car may enter.
inline constexpr float kEntryHoldTwips = 480;

struct LaneGeometry {
    float templateLeft;
    float templateTop;
    float entryLeft;
    float entryTop;
    // North cars drive up (their top decreases), south cars drive down.
    int direction;
    // A car has left the road once its top passes this line in its direction of travel.
    float exitTop;
    // The newest car holds the entry until its top has reached this line, moved on by the safe
    // distance in the direction of travel.
    float entryLine;
};

// North cars enter just below the road's bottom end.
inline constexpr LaneGeometry kNorthGeometry{
    .templateLeft = 120,
    .templateTop = 0,
    .entryLeft = 120,
    .entryTop = kRoadLengthTwips,
    .direction = -1,
    .exitTop = kTopEndTwips,
    .entryLine = kRoadLengthTwips - kEntryHoldTwips,
};

// Unlike the north lane's, the south lane's exit is no mirror image of its entry.
inline constexpr LaneGeometry kSouthGeometry{
    .templateLeft = 720,
    .templateTop = 6600,
    .entryLeft = 720,
    .entryTop = kTopEndTwips,
    .direction = +1,
    .exitTop = 7445,
    .entryLine = kTopEndTwips + kEntryHoldTwips,
};

inline constexpr PerLane<LaneGeometry> kGeometry{kNorthGeometry, kSouthGeometry};

constexpr const LaneGeometry& Geometry(Lane lane) {
    return kGeometry[lane];
}

// Whether a top at `top` has passed `line` in the lane's direction of travel.
constexpr bool Beyond(Lane lane, float top, float line) {
    return Geometry(lane).direction < 0 ? top < line : top > line;
}

inline constexpr int kColourCells = 7;

inline constexpr PerLane<const char*> kLaneNames{"north", "south"};

} // namespace tiko
