// SPDX-License-Identifier: MIT
#pragma once

#include "CarGenerator.h"
#include "FrameLoop.h"
#include "SimFakes.h"

#include <gtest/gtest.h>

namespace tiko::testing {

// A traffic state with scripted time, chance and events, and cars placed by hand.
class TrafficFixture : public ::testing::Test {
  protected:
    ScriptedClock clock;
    ScriptedPump pump{clock};
    ScriptedRandom random;
    FixedLevels levels;
    FailingCarImages images;
    TrafficState traffic;
    Globals globals;
    CarGenerator generator{{traffic, globals, images, random, clock, levels}};
    FrameLoop loop{{traffic, globals, images, pump, clock}};

    // Admits a car by hand at the given top and speed, as the generator would.
    CarIndex AddCar(Lane lane, float top, double speed) {
        LaneState& state = traffic[lane];
        ++state.Last;
        EXPECT_EQ(images.CreateCar(lane, state.Last), CarImageError::None);
        images.SetCarLeft(lane, state.Last, Geometry(lane).entryLeft);
        images.SetCarTop(lane, state.Last, top);
        images.ShowCar(lane, state.Last);
        state.Speed.GrowTo(state.Last);
        state.Speed[state.Last] = speed;
        return state.Last;
    }

    float Top(Lane lane, CarIndex k) {
        const auto top = images.GetCarTop(lane, k);
        EXPECT_TRUE(top.ok()) << "car " << k << " has no image";
        return top.value;
    }

    double Speed(Lane lane, CarIndex k) {
        EXPECT_TRUE(traffic[lane].Speed.Has(k)) << "car " << k << " has no speed slot";
        return traffic[lane].Speed.Has(k) ? traffic[lane].Speed[k] : -1;
    }
};

} // namespace tiko::testing
