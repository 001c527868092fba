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

// Most frames no car enters or leaves a lane and no speed changes, so that the cars on the road
// and those held up stay what they were: their frames are added up when that changes, and at the
// end.
Watched TrafficFigures::Watch(const Frame& frame) {
    ++frames_;
    elapsedMs_ += frame.sinceLastMs;
    for (const Lane lane : kLanes) {
        const LaneState& state = frame.traffic[lane];
        const LaneTally& tally = lanes_[lane];
        if (tally.cars.Front() < state.First || tally.cars.End() <= state.Last ||
            state.Speed.Changes() != tally.speedChanges) [[unlikely]] {
            Follow(lane, state, frame.images);
        }
    }
    if (tripsFailed_) [[unlikely]] {
        errno = trips_->Error();
        return Watched::Failed;
    }
    return Watched::GoOn;
}

// The frames since the last one that changed the lane, and this one, which the cars seen at the
// end of the last frame drove through; then this frame's cars.
void TrafficFigures::Follow(Lane lane, const LaneState& state, const CarImageTable& images) {
    LaneTally& tally = lanes_[lane];
    const Unsettled unsettled = UnsettledOf(tally);
    tally.carMs += unsettled.carMs;
    tally.carFrames += unsettled.carFrames - static_cast<std::int64_t>(tally.cars.Size());
    tally.followingFrames += unsettled.followingFrames - tally.following;
    if (tally.cars.Front() < state.First) {
        AddDepartures(lane, tally, state.First);
    }
    if (tally.cars.End() <= state.Last) {
        AddArrivals(lane, tally, state, images);
    }
    // A car that enters is held up by none, since its own speed is the one it has.
    tally.following = Following(tally.cars, state.Speed);
    tally.speedChanges = state.Speed.Changes();
    tally.carFrames += static_cast<std::int64_t>(tally.cars.Size());
    tally.followingFrames += tally.following;
    tally.settledFrame = frames_;
    tally.settledMs = elapsedMs_;
}

TrafficFigures::Unsettled TrafficFigures::UnsettledOf(const LaneTally& tally) const {
    const auto cars = static_cast<std::int64_t>(tally.cars.Size());
    const std::int64_t frames = frames_ - tally.settledFrame;
    return {tally.cars.Size() * (elapsedMs_ - tally.settledMs), cars * frames,
            tally.following * frames};
}

void TrafficFigures::AddDepartures(Lane lane, LaneTally& tally, CarIndex first) {
    tally.cars.DropBelow(first, [&](CarIndex k, const CarOnRoad& car) {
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
}

void TrafficFigures::AddArrivals(Lane lane, LaneTally& tally, const LaneState& state,
                                 const CarImageTable& images) {
    for (CarIndex k = tally.cars.End(); k <= state.Last; ++k) {
        const double speed = state.Speed.Has(k) ? state.Speed[k] : 0;
        const CarRecord* image = images.RecordOf(lane, k);
        tally.cars.ExtendTo(k, {speed, elapsedMs_, frames_, image ? image->cell : std::nullopt});
        ++tally.admitted;
    }
}

// A car's speed only ever changes to that of the car ahead, which it cannot pass: below its own
// speed it is held up by a slower car. A car without a speed slot is held up by none. Since that
// changes only where a speed does, a car's time following is kept from here too.
std::int64_t TrafficFigures::Following(IndexWindow<CarOnRoad>& cars,
                                       const SpeedSlots& speeds) const {
    std::int64_t count = 0;
    cars.ForEach([&](CarIndex k, CarOnRoad& car) {
        const bool following = speeds.Has(k) && speeds[k] < car.ownSpeed;
        count += following ? 1 : 0;
        if (following != car.following) {
            car.following = following;
            if (following) {
                car.followingSinceMs = elapsedMs_;
            } else {
                car.followedMs += elapsedMs_ - car.followingSinceMs;
            }
        }
    });
    return count;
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
    const Unsettled unsettled = UnsettledOf(tally);
    const std::uint64_t carMs = tally.carMs + unsettled.carMs;
    const std::int64_t carFrames = tally.carFrames + unsettled.carFrames;
    const std::int64_t followingFrames = tally.followingFrames + unsettled.followingFrames;
    LaneFigures figures;
    figures.admitted = tally.admitted;
    figures.left = tally.left;
    figures.onRoad = static_cast<std::int64_t>(tally.cars.Size());
    if (elapsedMs_ > 0) {
        const auto elapsed = static_cast<double>(elapsedMs_);
        figures.flowPerMinute = static_cast<double>(tally.left) * 60000 / elapsed;
        figures.meanOnRoad = static_cast<double>(carMs) / elapsed;
    }
    if (tally.left > 0) {
        const auto left = static_cast<double>(tally.left);
        figures.meanTravelSeconds = tally.travelMs / left / 1000;
        figures.meanDelaySeconds = tally.delayMs / left / 1000;
    }
    if (carFrames > 0) {
        figures.followingShare =
            static_cast<double>(followingFrames) / static_cast<double>(carFrames);
    }
    return figures;
}

} // namespace tiko
