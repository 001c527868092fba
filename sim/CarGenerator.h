// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImages.h"
#include "sim/Clock.h"
#include "sim/Globals.h"
#include "sim/RandomSource.h"
#include "sim/TrafficLevels.h"
#include "sim/TrafficState.h"

namespace tiko {

// Admits new cars four times a second: each tick may place one car at the entry of each lane,
// with a random colour and a random speed. It keeps nothing of its own between ticks.
class CarGenerator {
  public:
    struct Parts {
        TrafficState& traffic;
        const Globals& globals;
        CarImages& images;
        RandomSource& random;
        Clock& clock;
        TrafficLevels& levels;
    };

    explicit CarGenerator(Parts parts) : p_(parts) {}

    // One tick: the north lane first, then the south lane, whatever the north lane's outcome.
    void CarGen_Timer();

    static constexpr int kTickMs = 250;

  private:
    void AdmitCar(Lane lane);
    bool Admitted(Lane lane);
    bool EntryClear(Lane lane);
    void PlaceNewCar(Lane lane, CarIndex k);

    Parts p_;
};

} // namespace tiko
