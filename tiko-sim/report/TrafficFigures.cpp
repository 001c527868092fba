// SPDX-License-Identifier: MIT
#include "tiko-sim/report/TrafficFigures.h"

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

void TrafficFigures::AddLaneFrame(Lane lane, std::uint32_t frameMs, const LaneState& state) {
    LaneTally& tally = lanes_[lane];
    // The cars seen at the end of the last frame drove through this one.
    tally.carMs += static_cast<double>(tally.cars.Size()) * frameMs;

    tally.cars.DropBelow(state.First, [&](CarIndex, const CarOnRoad& car) {
        const auto travelMs = static_cast<double>(elapsedMs_ - car.enteredMs);
        const auto frames = static_cast<double>(frames_ - car.enteredFrame);
        const auto freeFrames = static_cast<double>(FreeFrames(lane, car.ownSpeed));
        tally.travelMs += travelMs;
        tally.delayMs += travelMs * (frames - freeFrames) / frames;
        ++tally.left;
    });
    for (CarIndex k = tally.cars.End(); k <= state.Last; ++k) {
        const double speed = state.Speed.Has(k) ? state.Speed[k] : 0;
        tally.cars.ExtendTo(k, {speed, elapsedMs_, frames_});
        ++tally.admitted;
    }

    // A car's speed only ever changes to that of the car ahead, which it cannot pass: below its
    // own speed it is held up by a slower car.
    tally.cars.ForEach([&](CarIndex k, const CarOnRoad& car) {
        ++tally.carFrames;
        if (state.Speed.Has(k) && state.Speed[k] < car.ownSpeed) {
            ++tally.followingFrames;
        }
    });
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
