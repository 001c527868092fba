// SPDX-License-Identifier: MIT
#pragma once

#include "sim/HeadlessPump.h"
#include "sim/Traffic.h"

namespace tiko {

// The whole simulation without a window: the traffic, with the generator ticking every 250 ms
// through the headless pump, on any headless clock.
template <typename ClockT> class HeadlessTraffic {
  public:
    using Pump = HeadlessPump<ClockT>;

    HeadlessTraffic(ClockT& clock, TrafficLevels& levels, const Globals& parameters = {},
                    RandomSource* random = nullptr)
        : pump_(clock, CarGenerator::kTickMs, [this] { traffic_.generator().CarGen_Timer(); }),
          traffic_(pump_, clock, levels, parameters, random) {}

    Globals& globals() { return traffic_.globals(); }
    const TrafficState& traffic() const { return traffic_.state(); }
    const CarImageTable& images() const { return traffic_.images(); }
    typename Traffic<Pump, ClockT>::Loop& loop() { return traffic_.loop(); }

  private:
    Pump pump_;
    Traffic<Pump, ClockT> traffic_;
};

} // namespace tiko
