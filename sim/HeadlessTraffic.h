// SPDX-License-Identifier: MIT
#pragma once

#include "HeadlessPump.h"
#include "Traffic.h"

namespace tiko {

// The whole simulation without a window: the traffic, with the generator ticking every 250 ms
// through the headless pump.
class HeadlessTraffic {
  public:
    HeadlessTraffic(HeadlessClock& clock, TrafficLevels& levels, const Globals& parameters = {})
        : pump_(clock, CarGenerator::kTickMs, [this] { traffic_.generator().CarGen_Timer(); }),
          traffic_(pump_, clock, levels, parameters) {}

    Globals& globals() { return traffic_.globals(); }
    const TrafficState& traffic() const { return traffic_.state(); }
    const CarImageTable& images() const { return traffic_.images(); }
    Traffic<HeadlessPump>::Loop& loop() { return traffic_.loop(); }

  private:
    HeadlessPump pump_;
    Traffic<HeadlessPump> traffic_;
};

} // namespace tiko
