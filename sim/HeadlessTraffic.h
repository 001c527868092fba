// SPDX-License-Identifier: MIT
#pragma once

#include "CarGenerator.h"
#include "CarImageTable.h"
#include "FrameLoop.h"
#include "HeadlessPump.h"
#include "SeededRandom.h"

namespace tiko {

// The whole simulation without a window: the traffic state in its initial state, the headless
// car images, the generator ticking every 250 ms through the headless pump, and the frame loop.
class HeadlessTraffic {
  public:
    HeadlessTraffic(HeadlessClock& clock, TrafficLevels& levels, const Globals& parameters = {});

    HeadlessTraffic(const HeadlessTraffic&) = delete;
    HeadlessTraffic& operator=(const HeadlessTraffic&) = delete;

    Globals& globals() { return globals_; }
    const TrafficState& traffic() const { return traffic_; }
    const CarImageTable& images() const { return images_; }
    using Loop = BasicFrameLoop<CarImageTable, HeadlessPump>;

    Loop& loop() { return loop_; }

  private:
    Globals globals_;
    TrafficState traffic_;
    CarImageTable images_;
    SeededRandom random_;
    CarGenerator generator_;
    HeadlessPump pump_;
    Loop loop_;
};

} // namespace tiko
