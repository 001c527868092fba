// SPDX-License-Identifier: MIT
#include "tiko-sim/report/TrafficFigures.h"

#include <cerrno>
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
        AddLaneFrame(lane, frame.sinceLastMs, frame.traffic[lane], frame.images);
    }
    if (tripsFailed_) {
        errno = trips_->Error();
        return Watched::Failed;
    }
    return Watched::GoOn;
}

void TrafficFigures::AddLaneFrame(Lane lane, std::uint32_t frameMs, const LaneState& state,
                                  const CarImageTable& images) {
    LaneTally& tally = lanes_[lane];
    // The cars seen at the end of the last frame drove through this one.
    tally.carMs += static_cast<double>(tally.cars.Size()) * frameMs;

    tally.cars.DropBelow(state.First, [&](CarIndex k, const CarOnRoad& car) {
        const auto travelMs = static_cast<double>(elapsedMs_ - car.enteredMs);
        const auto frames = static_cast<double>(frames_ - car.enteredFrame);
        const auto freeFrames = static_cast<double>(FreeFrames(lane, car.ownSpeed));
        const double delayMs = travelMs * (frames - freeFrames) / frames;
        tally.travelMs += travelMs;
        tally.delayMs += delayMs;
        ++tally.left;
        if (trips_) {
            Trip trip = TripOf(lane, k, car);
            trip.leftMs = elapsedMs_;
            trip.delayMs = delayMs;
            tripsFailed_ = !trips_->Take(trip) || tripsFailed_;
        }
    });
    for (CarIndex k = tally.cars.End(); k <= state.Last; ++k) {
        const double speed = state.Speed.Has(k) ? state.Speed[k] : 0;
        const CarRecord* image = images.RecordOf(lane, k);
        tally.cars.ExtendTo(k, {speed, elapsedMs_, frames_, image ? image->cell : std::nullopt});
        ++tally.admitted;
    }

    // A car's speed only ever changes to that of the car ahead, which it cannot pass: below its
    // own speed it is held up by a slower car.
    tally.carFrames += static_cast<std::int64_t>(tally.cars.Size());
    tally.cars.ForEach([&](CarIndex k, CarOnRoad& car) {
        const bool following = state.Speed.Has(k) && state.Speed[k] < car.ownSpeed;
        tally.followingFrames += following;
        if (following != car.following) {
            car.following = following;
            if (following) {
                car.followingSinceMs = elapsedMs_;
            } else {
                car.followedMs += elapsedMs_ - car.followingSinceMs;
            }
        }
    });
}

Trip TrafficFigures::TripOf(Lane lane, CarIndex k, const CarOnRoad& car) const {
    Trip trip;
    trip.lane = lane;
    trip.index = k;
    trip.cell = car.cell;
    trip.ownSpeed = car.ownSpeed;
    trip.enteredMs = car.enteredMs;
    trip.followingMs =
        car.followedMs + (car.following ? elapsedMs_ - car.followingSinceMs : std::uint64_t{0});
    return trip;
}

void TrafficFigures::TellCarsOnTheRoad() const {
    if (!trips_) {
        return;
    }
    for (const Lane lane : kLanes) {
        lanes_[lane].cars.ForEach(
            [&](CarIndex k, const CarOnRoad& car) { trips_->Take(TripOf(lane, k, car)); });
    }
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
