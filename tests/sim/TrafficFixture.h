// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarGenerator.h"
#include "sim/FrameLoop.h"
#include "tests/support/HandBuiltTraffic.h"
#include "tests/support/SimFakes.h"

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
        return AdmitByHand(traffic, images, lane, {top, speed});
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
