// SPDX-License-Identifier: MIT
#pragma once

// The two lanes of the road and their fixed geometry. All positions are twips (15 to the pixel),
// measured from the top-left corner of the road with y growing downwards.

namespace tiko {

enum class Lane { North, South };

inline constexpr Lane kLanes[] = {Lane::North, Lane::South};

struct LaneGeometry {
    float templateLeft;
    float templateTop;
    float entryLeft;
    float entryTop;
    // North cars drive up (their top decreases), south cars drive down.
    int direction;
    // A car has left the road once its top passes this line in its direction of travel.
    float exitTop;
};

inline constexpr LaneGeometry kNorthGeometry{120, 0, 120, 7080, -1, -480};
inline constexpr LaneGeometry kSouthGeometry{720, 6600, 720, -480, +1, 7445};

constexpr const LaneGeometry& Geometry(Lane lane) {
    return lane == Lane::North ? kNorthGeometry : kSouthGeometry;
}

inline constexpr float kCarWidthTwips = 390;
inline constexpr float kCarHeightTwips = 510;
inline constexpr int kColourCells = 7;

const char* LaneName(Lane lane);

} // namespace tiko
