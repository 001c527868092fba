// SPDX-License-Identifier: MIT
#include "bench/PlainTraffic.h"

#include "sim/CarGenerator.h"
#include "sim/ClockMath.h"
#include "sim/TrafficLevels.h"

#include <cmath>
#include <limits>

namespace tiko {

PlainTraffic::PlainTraffic(const Globals& parameters, PerLane<int> levels, double startSeconds)
    : parameters_(parameters), levels_(levels), clock_(startSeconds),
      nextTickMs_(ClockAdd(clock_.Milliseconds(), CarGenerator::kTickMs)) {}

// The wait of a frame on the virtual clock: up to the tick, where one falls due within it, the
// tick, then the rest of the frame.
void PlainTraffic::RunFrame() {
    const std::int32_t start = clock_.Milliseconds();
    Pass<-1>(cars_.north, kNorthGeometry.exitTop);
    Pass<+1>(cars_.south, kSouthGeometry.exitTop);
    const auto untilTick = static_cast<std::int32_t>(ClockElapsed(start, nextTickMs_));
    if (untilTick > parameters_.FrameDelay) {
        clock_.Advance(parameters_.FrameDelay);
        return;
    }
    clock_.Advance(untilTick);
    nextTickMs_ = ClockAdd(clock_.Milliseconds(), CarGenerator::kTickMs);
    Tick();
    clock_.Advance(parameters_.FrameDelay - untilTick);
}

// The newest car of a pass has no follower: a follower beyond the far end of the road stands in
// for it, one that no compare finds too close, so that the loop needs no test for it.
template <int direction> void PlainTraffic::Pass(LaneCars& cars, float exitTop) {
    const CarIndex end = cars.last;
    const double safe = direction * static_cast<double>(parameters_.SafeDistance);
    cars.top[Slot(end + 1)] = -direction * std::numeric_limits<float>::infinity();
    steps_ += end + 1 - cars.first;
    for (CarIndex i = cars.first; i <= end; ++i) {
        float& top = cars.top[Slot(i)];
        top = static_cast<float>(top + direction * cars.speed[Slot(i)]);
        const auto follower = static_cast<float>(cars.top[Slot(i + 1)] + safe);
        if (direction < 0 ? follower < top : follower > top) {
            cars.speed[Slot(i + 1)] = cars.speed[Slot(i)];
        }
        if (direction < 0 ? top < exitTop : top > exitTop) {
            ++cars.first;
        }
    }
}

void PlainTraffic::Tick() {
    random_.Reseed(clock_.SecondsSinceMidnight());
    Admit(Lane::North);
    Admit(Lane::South);
}

// A lane whose newest car is still on the road is clear once that car has passed the entry line.
void PlainTraffic::Admit(Lane lane) {
    const float r = random_.Next();
    if (!(static_cast<float>(levels_[lane] / static_cast<double>(kQuietestLevel)) < r)) {
        return;
    }
    LaneCars& cars = cars_[lane];
    const LaneGeometry& geometry = Geometry(lane);
    if (cars.last >= cars.first) {
        const float line =
            geometry.entryLine + static_cast<float>(geometry.direction * parameters_.SafeDistance);
        if (Beyond(lane, line, cars.top[Slot(cars.last)])) {
            return;
        }
    }
    const CarIndex k = ++cars.last;
    cars.top[Slot(k)] = geometry.entryTop;
    random_.Next(); // the colour, which moves nothing
    cars.speed[Slot(k)] = std::floor(50 * random_.Next()) + parameters_.BaseSpeed;
}

} // namespace tiko
