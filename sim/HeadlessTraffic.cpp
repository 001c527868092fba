// SPDX-License-Identifier: MIT
#include "HeadlessTraffic.h"

namespace tiko {

// The tick callback captures this object's address, so the object must stay in place for as long
// as the pump can tick.
HeadlessTraffic::HeadlessTraffic(HeadlessClock& clock, TrafficLevels& levels,
                                 const Globals& parameters)
    : globals_(parameters), generator_({traffic_, globals_, images_, random_, clock, levels}),
      pump_(clock, CarGenerator::kTickMs, [this] { generator_.CarGen_Timer(); }),
      loop_({traffic_, globals_, images_, pump_, clock}) {}

} // namespace tiko
