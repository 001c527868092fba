// SPDX-License-Identifier: MIT
#pragma once

// Cars placed by hand, as the generator admits them, for the tests that need traffic of a known
// shape: the frame loop's, the listing's and the terminal screen's.

#include "sim/CarImages.h"
#include "sim/TrafficState.h"

#include <gtest/gtest.h>
#include <optional>

namespace tiko::testing {

struct CarByHand {
    float top = 0;
    std::optional<double> speed = std::nullopt; // no speed slot where empty
    std::optional<int> cell = std::nullopt;     // the template's own picture where empty
    bool visible = true;
};

// A lane whose cars so far have all left the road: the next one admitted is car `index`.
inline void StartLaneAt(LaneState& lane, CarIndex index) {
    lane.Last = index - 1;
    lane.First = index;
    lane.Speed.DropBelow(index);
}

// Admits the lane's next car: its image at the entry's left and the given top, shown and
// coloured as asked, and its speed slot.
inline CarIndex AdmitByHand(TrafficState& traffic, CarImages& images, Lane lane,
                            const CarByHand& car) {
    LaneState& state = traffic[lane];
    const CarIndex k = ++state.Last;
    EXPECT_EQ(images.CreateCar(lane, k), CarImageError::None) << "car " << k;
    images.SetCarLeft(lane, k, Geometry(lane).entryLeft);
    images.SetCarTop(lane, k, car.top);
    if (car.visible) {
        images.ShowCar(lane, k);
    }
    if (car.cell) {
        images.SetCarCell(lane, k, *car.cell);
    }
    if (car.speed) {
        state.Speed.GrowTo(k);
        state.Speed.Set(k, *car.speed);
    }
    return k;
}

} // namespace tiko::testing
