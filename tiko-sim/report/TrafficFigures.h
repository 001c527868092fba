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

// One car's trip, as the figures count it: its times are the run's clock at frame ends.
struct Trip {
    Lane lane = Lane::North;
    CarIndex index = 0;
    std::optional<int> cell; // its colour; empty while it shows its lane's template
    double ownSpeed = 0;     // twips a frame, as it entered
    std::uint64_t enteredMs = 0;
    std::optional<std::uint64_t> leftMs; // empty for a car still on the road
    double delayMs = 0;                  // once it has left
    std::uint64_t followingMs = 0;       // held to a slower car's speed, so far
};

// Is told each trip: as its car leaves, and at the end of the run for the cars still on the road.
class TripSink {
  public:
    virtual ~TripSink() = default;
    // False once the trips can no longer be kept, with Error() saying why.
    virtual bool Take(const Trip& trip) = 0;
    virtual int Error() const = 0;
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
// drawing) is counted too. A car follows from the end of a frame at which it is held to a slower
// car's speed to the next frame's end, the time it is on the road for.
//
// Where it is given a sink, it tells each car's trip there, by the same counts as the figures,
// so that the trips add up to them; and the run cannot go on once the sink has failed.
class TrafficFigures final : public FrameWatcher {
  public:
    explicit TrafficFigures(TripSink* trips = nullptr) : trips_(trips) {}

    Watched Watch(const Frame& frame) override;
    RunFigures Figures() const;
    // Tells the sink the trips of the cars still on the road, oldest first in each lane.
    void TellCarsOnTheRoad() const;

    // How many frames a car needs to leave an empty road at the given speed; 0 when it never does.
    static std::int64_t FreeFrames(Lane lane, double speed);

  private:
    struct CarOnRoad {
        double ownSpeed = 0; // its speed when it entered, before any car held it up
        std::uint64_t enteredMs = 0;
        std::int64_t enteredFrame = 0;
        std::optional<int> cell;
        bool following = false; // at the last frame end
        std::uint64_t followingSinceMs = 0;
        std::uint64_t followedMs = 0; // in the stretches of following that have ended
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

    void Follow(Lane lane, const LaneState& state, const CarImageTable& images);
    Unsettled UnsettledOf(const LaneTally& tally) const;
    void AddDepartures(Lane lane, LaneTally& tally, CarIndex first);
    void AddArrivals(Lane lane, LaneTally& tally, const LaneState& state,
                     const CarImageTable& images);
    std::int64_t Following(IndexWindow<CarOnRoad>& cars, const SpeedSlots& speeds) const;
    LaneFigures Figures(const LaneTally& tally) const;
    Trip TripOf(Lane lane, CarIndex k, const CarOnRoad& car) const;

    TripSink* trips_;
    bool tripsFailed_ = false;
    PerLane<LaneTally> lanes_;
    std::uint64_t elapsedMs_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace tiko
