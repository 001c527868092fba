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
//
// As the frame loop does, it works on any car images; on the final image table its calls are
// direct. CarGenerator, on the interface, is the form the tests drive with their fakes.
template <typename ImagesT> class BasicCarGenerator {
  public:
    struct Parts {
        TrafficState& traffic;
        const Globals& globals;
        ImagesT& images;
        RandomSource& random;
        Clock& clock;
        TrafficLevels& levels;
    };

    explicit BasicCarGenerator(Parts parts) : p_(parts) {}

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

class CarImageTable;
extern template class BasicCarGenerator<CarImages>;
extern template class BasicCarGenerator<CarImageTable>;

using CarGenerator = BasicCarGenerator<CarImages>;

} // namespace tiko
