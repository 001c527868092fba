// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/IndexWindow.h"
#include "sim/TrafficState.h"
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
// its upper end, times the run's clock. A car is where its centre is, and between two frame ends
// it moves straight at an even pace, so that each car adds the distance it covered inside the
// region and the time it spent there. The density is the time spent per road length and per
// duration, the space-mean speed the distance per time spent; so their product, the distance
// per road length and duration, is the mean number of cars crossing each place of that road.
class EdieFigures final : public FrameWatcher {
  public:
    // A frame lasts from the last frame's end to its own, as for the summary's figures.
    Watched Watch(const Frame& frame) override;
    PerLane<RoadFigures> Figures() const;

  private:
    struct LaneTotals {
        IndexWindow<double> centres; // each car on the road's centre at the last frame's end
        double distanceTwips = 0;    // covered inside the region, by all cars
        double timeMs = 0;           // spent inside the region, by all cars
    };

    void AddLaneFrame(Lane lane, double frameMs, const LaneState& state,
                      const CarImageTable& images);
    static void AddMove(LaneTotals& totals, double frameMs, double from, double to);

    PerLane<LaneTotals> lanes_;
    std::uint64_t elapsedMs_ = 0;
};

} // namespace tiko
