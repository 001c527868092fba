// SPDX-License-Identifier: MIT
#pragma once

#include "sim/RoadMoves.h"
#include "tiko-sim/run/FrameWatcher.h"

#include <cstdint>
#include <optional>

namespace tiko {

// A lane's traffic on the window's road over a run, by Edie's definitions.
struct RoadFigures {
    double densityPer1000Px = 0; // cars on the road, per 1000 pixels of it, on average
    // Space-mean speed: the distance all cars covered on the road over the time they spent on
    // it. Empty while no car has been on the road.
    std::optional<double> speedPxPerSecond;
};

// Measures each lane over one region of road and time: the window's road, from its lower end to
// its upper end, times the run's clock (see RoadMoves). The density is the time spent per road
// length and per duration, the space-mean speed the distance per time spent; so their product,
// the distance per road length and duration, is the mean number of cars crossing each place of
// that road.
class EdieFigures final : public FrameWatcher {
  public:
    // A frame lasts from the last frame's end to its own, as for the summary's figures.
    Watched Watch(const Frame& frame) override;
    PerLane<RoadFigures> Figures() const;

  private:
    RoadMoves moves_;
    PerLane<RoadShare> totals_; // by all cars, over the run
    std::uint64_t elapsedMs_ = 0;
};

} // namespace tiko
