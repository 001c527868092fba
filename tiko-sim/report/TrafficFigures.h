// SPDX-License-Identifier: MIT
#pragma once

#include "sim/IndexWindow.h"
#include "sim/TrafficState.h"
#include "tiko-sim/run/FrameWatcher.h"

#include <cstdint>
#include <optional>

namespace tiko {

// What the traffic of one lane did over a run.
struct LaneFigures {
    std::int64_t admitted = 0; // cars that entered the road
    std::int64_t left = 0;     // cars that left it
    std::int64_t onRoad = 0;   // cars on the road at the end
    double flowPerMinute = 0;  // cars that left, per minute of the run's clock
    // Over the cars that left: from entering to leaving, and how much longer that took than at
    // the car's own speed on an empty road. Empty while no car has left.
    std::optional<double> meanTravelSeconds;
    std::optional<double> meanDelaySeconds;
    double meanOnRoad = 0; // cars on the road, averaged over the run's clock
    // Of the cars on the road at the end of each frame, the share held to the speed of a slower
    // car ahead. Empty while no car has been on the road.
    std::optional<double> followingShare;
};

struct RunFigures : PerLane<LaneFigures> {
    double seconds = 0; // the run's clock from its start to the end of its last frame
};

// Follows a run frame by frame and keeps only what the figures need: running totals, and for
// each car on the road its own speed and when it entered. Memory follows the cars on the road.
//
// Everything is seen at the ends of frames. A car counts as entering at the end of the frame in
// which it was admitted (it first moves in the next) and as leaving at the end of the frame in
// which it left, and it is on the road in the frames between; so the time-average of the cars
// on the road, the flow and the travel times measure the same car-time (Little's law).
//
// A frame lasts from the last frame's end to its own, so that the time between frames (listing,
// drawing) is counted too.
class TrafficFigures final : public FrameWatcher {
  public:
    Watched Watch(const Frame& frame) override;
    RunFigures Figures() const;

    // How many frames a car needs to leave an empty road at the given speed; 0 when it never does.
    static std::int64_t FreeFrames(Lane lane, double speed);

  private:
    struct CarOnRoad {
        double ownSpeed = 0; // its speed when it entered, before any car held it up
        std::uint64_t enteredMs = 0;
        std::int64_t enteredFrame = 0;
    };
    struct LaneTally {
        IndexWindow<CarOnRoad> cars; // the cars on the road as last seen, by index
        std::int64_t admitted = 0;
        std::int64_t left = 0;
        double travelMs = 0;
        double delayMs = 0;
        // Up to the frame settled: the cars on the road during each frame times its length, the
        // cars on the road at the end of each frame, and those of them held up.
        std::uint64_t carMs = 0;
        std::int64_t carFrames = 0;
        std::int64_t followingFrames = 0;
        std::int64_t settledFrame = 0;
        std::uint64_t settledMs = 0;
        std::int64_t following = 0;     // of the cars on the road as last seen, those held up
        std::uint64_t speedChanges = 0; // the lane's speed changes when they were counted
    };
    // What the frames since the one settled add, the cars on the road and those held up as they
    // were then.
    struct Unsettled {
        std::uint64_t carMs;
        std::int64_t carFrames;
        std::int64_t followingFrames;
    };

    void Follow(Lane lane, const LaneState& state);
    Unsettled UnsettledOf(const LaneTally& tally) const;
    void AddDepartures(Lane lane, LaneTally& tally, CarIndex first);
    void AddArrivals(LaneTally& tally, const LaneState& state);
    static std::int64_t Following(const IndexWindow<CarOnRoad>& cars, const SpeedSlots& speeds);
    LaneFigures Figures(const LaneTally& tally) const;

    PerLane<LaneTally> lanes_;
    std::uint64_t elapsedMs_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace tiko
