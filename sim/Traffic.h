// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarGenerator.h"
#include "sim/CarImageTable.h"
#include "sim/FrameLoop.h"
#include "sim/SeededRandom.h"

namespace tiko {

// The traffic's parts wired together once, for every program and test that runs it: the traffic
// state in its initial state, the car images as records, the random source, the generator and
// the frame loop, on the pump and clock of whoever runs it. The pump delivers the generator's
// ticks; the levels are read live at each tick. The random draws are the program's own seeded
// source unless another is given (a test's fixed draws).
template <typename PumpT, typename ClockT = Clock> class Traffic {
  public:
    using Loop = BasicFrameLoop<CarImageTable, PumpT, ClockT>;

    Traffic(PumpT& pump, ClockT& clock, TrafficLevels& levels, const Globals& parameters = {},
            RandomSource* random = nullptr)
        : globals_(parameters),
          generator_({state_, globals_, images_, random ? *random : seeded_, clock, levels}),
          loop_({state_, globals_, images_, pump, clock}) {}

    Traffic(const Traffic&) = delete;
    Traffic& operator=(const Traffic&) = delete;

    Globals& globals() { return globals_; }
    const Globals& globals() const { return globals_; }
    const TrafficState& state() const { return state_; }
    const CarImageTable& images() const { return images_; }
    BasicCarGenerator<CarImageTable>& generator() { return generator_; }
    Loop& loop() { return loop_; }

  private:
    Globals globals_;
    TrafficState state_;
    CarImageTable images_;
    SeededRandom seeded_;
    BasicCarGenerator<CarImageTable> generator_;
    Loop loop_;
};

} // namespace tiko
