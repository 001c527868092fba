// SPDX-License-Identifier: MIT
#pragma once

#include "sim/RoadMoves.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tiko {

// What a lane's cars did on the window's road over a stretch of the clock.
struct RecentLane {
    RoadShare road;        // the distance all cars covered on the road, and the time they spent
    std::int64_t left = 0; // cars that left the road
};

// Each lane's traffic over the last minute, in twips and milliseconds.
struct RecentFigures : PerLane<RecentLane> {
    double ms = 0; // the stretch of the clock the figures cover

    // The cars on the road, on average over the stretch.
    double MeanOnRoad(Lane lane) const;
    // The cars that left, per minute.
    double LeftPerMinute(Lane lane) const;
    // The space-mean speed: the distance covered on the road over the time spent there. Empty
    // while no car has been on the road.
    std::optional<double> SpeedTwipsPerMs(Lane lane) const;
};

// Keeps each lane's figures over the last minute of the frame clock, for a window to show while
// its traffic runs. It keeps them per second of the clock, in a ring: a frame costs a few
// additions for each car on the road, and memory stays the same however long the run.
class RecentTraffic {
  public:
    static constexpr std::int64_t kMinuteMs = 60000;

    // After each frame's passes: the clock then, and the traffic and its cars' places. The time
    // since the call before is the frame's, spread evenly over the seconds it spans; a frame that
    // a modal dialog or an open menu held up lasts as long as they did.
    void AddFrame(std::int32_t nowMs, const TrafficState& traffic, const CarImageTable& images);
    // Over the second under way and the minute before it, or over all there has been while that
    // is less.
    RecentFigures Figures() const;

  private:
    static constexpr std::int64_t kSecondMs = 1000;
    static constexpr std::int64_t kKeptSeconds = kMinuteMs / kSecondMs + 1;
    struct Second {
        std::int64_t second = -1; // which second of the clock it holds; -1 for none yet
        double ms = 0;            // how much of that second the frames so far have covered
        PerLane<RecentLane> lanes;
    };

    Second& At(std::int64_t second);
    void Spread(std::uint32_t frameMs, const PerLane<RoadShare>& frame);

    RoadMoves moves_;
    std::array<Second, kKeptSeconds> seconds_;
    std::optional<std::int32_t> lastMs_;
    std::uint64_t elapsedMs_ = 0; // since the first frame
    PerLane<CarIndex> first_;     // each lane's oldest car on the road at the last frame
};

} // namespace tiko
