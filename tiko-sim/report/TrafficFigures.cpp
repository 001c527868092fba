// SPDX-License-Identifier: MIT
#include "tiko-sim/report/TrafficFigures.h"

#include <algorithm>
#include <cmath>

namespace tiko {

std::int64_t TrafficFigures::FreeFrames(Lane lane, double speed) {
    if (!(speed > 0)) {
        return 0;
    }
    // A car has left once it has travelled more than the distance from its entry to the exit.
    const LaneGeometry& geometry = Geometry(lane);
    const double distance = std::abs(geometry.exitTop - geometry.entryTop);
    return static_cast<std::int64_t>(std::floor(distance / speed)) + 1;
}

Watched TrafficFigures::Watch(const Frame& frame) {
    ++frames_;
    elapsedMs_ += frame.sinceLastMs;
    for (const Lane lane : kLanes) {
        AddLaneFrame(lane, frame.sinceLastMs, frame.traffic[lane]);
    }
    return Watched::GoOn;
}

// A car that enters is held up by none: its own speed is the one it has. So the cars held up
// change only where a speed changed or a car left.
void TrafficFigures::AddLaneFrame(Lane lane, std::uint32_t frameMs, const LaneState& state) {
    LaneTally& tally = lanes_[lane];
    // The cars seen at the end of the last frame drove through this one.
    tally.carMs += static_cast<double>(tally.cars.Size()) * frameMs;
    bool lookAgain = state.Speed.Changes() != tally.speedChanges;
    if (tally.cars.Front() < state.First) {
        AddDepartures(lane, tally, state.First);
        lookAgain = true;
    }
    if (tally.cars.End() <= state.Last) {
        AddArrivals(tally, state);
    }
    if (lookAgain) {
        tally.following = Following(tally.cars, state.Speed);
        tally.speedChanges = state.Speed.Changes();
    }
    tally.carFrames += static_cast<std::int64_t>(tally.cars.Size());
    tally.followingFrames += tally.following;
}

void TrafficFigures::AddDepartures(Lane lane, LaneTally& tally, CarIndex first) {
    tally.cars.DropBelow(first, [&](CarIndex, const CarOnRoad& car) {
        const auto travelMs = static_cast<double>(elapsedMs_ - car.enteredMs);
        const auto frames = static_cast<double>(frames_ - car.enteredFrame);
        const auto freeFrames = static_cast<double>(FreeFrames(lane, car.ownSpeed));
        tally.travelMs += travelMs;
        tally.delayMs += travelMs * (frames - freeFrames) / frames;
        ++tally.left;
    });
}

void TrafficFigures::AddArrivals(LaneTally& tally, const LaneState& state) {
    for (CarIndex k = tally.cars.End(); k <= state.Last; ++k) {
        const double speed = state.Speed.Has(k) ? state.Speed[k] : 0;
        tally.cars.ExtendTo(k, {speed, elapsedMs_, frames_});
        ++tally.admitted;
    }
}

// A car's speed only ever changes to that of the car ahead, which it cannot pass: below its own
// speed it is held up by a slower car. A car without a speed slot is held up by none.
std::int64_t TrafficFigures::Following(const IndexWindow<CarOnRoad>& cars,
                                       const SpeedSlots& speeds) {
    const CarIndex from = std::max(cars.Front(), speeds.Front());
    const CarIndex to = std::min(cars.End(), speeds.End());
    std::int64_t following = 0;
    for (CarIndex k = from; k < to; ++k) {
        following += speeds[k] < cars[k].ownSpeed ? 1 : 0;
    }
    return following;
}

RunFigures TrafficFigures::Figures() const {
    RunFigures figures;
    figures.seconds = static_cast<double>(elapsedMs_) / 1000;
    for (const Lane lane : kLanes) {
        figures[lane] = Figures(lanes_[lane]);
    }
    return figures;
}

LaneFigures TrafficFigures::Figures(const LaneTally& tally) const {
    LaneFigures figures;
    figures.admitted = tally.admitted;
    figures.left = tally.left;
    figures.onRoad = static_cast<std::int64_t>(tally.cars.Size());
    if (elapsedMs_ > 0) {
        const auto elapsed = static_cast<double>(elapsedMs_);
        figures.flowPerMinute = static_cast<double>(tally.left) * 60000 / elapsed;
        figures.meanOnRoad = tally.carMs / elapsed;
    }
    if (tally.left > 0) {
        const auto left = static_cast<double>(tally.left);
        figures.meanTravelSeconds = tally.travelMs / left / 1000;
        figures.meanDelaySeconds = tally.delayMs / left / 1000;
    }
    if (tally.carFrames > 0) {
        figures.followingShare =
            static_cast<double>(tally.followingFrames) / static_cast<double>(tally.carFrames);
    }
    return figures;
}

} // namespace tiko
