// SPDX-License-Identifier: MIT
#pragma once

// The road, its two lanes and their fixed geometry, declared once. All positions and sizes are
// twips (15 to the pixel), measured from the top-left corner of the road with y growing
// downwards.

namespace tiko {

enum class Lane { North, South };

inline constexpr Lane kLanes[] = {Lane::North, Lane::South};

// The road from its left edge line to the right one, whose last column starts at 1200; the
// markings run its whole length.
inline constexpr float kRoadWidthTwips = 1215;
inline constexpr float kRoadLengthTwips = 7080;

// Every car image: its 24 x 32 pixel picture in a frame one pixel wide.
inline constexpr float kCarWidthTwips = 390;
inline constexpr float kCarHeightTwips = 510;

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

constexpr const LaneGeometry& Geometry(Lane lane) {
    return lane == Lane::North ? kNorthGeometry : kSouthGeometry;
}

inline constexpr int kColourCells = 7;

const char* LaneName(Lane lane);

} // namespace tiko
