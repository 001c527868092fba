// SPDX-License-Identifier: MIT
#include "sim/CarGenerator.h"

#include "sim/CarImageTable.h"

#include <cmath>

namespace tiko {

namespace {

// A lane is admitted when its level over this is below the random draw: never at the quietest.
constexpr double kAdmissionDivisor = kQuietestLevel;
constexpr double kSpeedSpread = 50;

} // namespace

template <typename ImagesT> void BasicCarGenerator<ImagesT>::CarGen_Timer() {
    p_.random.Reseed(p_.clock.SecondsSinceMidnight());
    AdmitCar(Lane::North);
    AdmitCar(Lane::South);
}

template <typename ImagesT> void BasicCarGenerator<ImagesT>::AdmitCar(Lane lane) {
    if (!Admitted(lane) || !EntryClear(lane)) {
        return;
    }
    LaneState& state = p_.traffic[lane];
    const CarIndex k = ++state.Last;
    PlaceNewCar(lane, k);
    state.Speed.GrowTo(k);
    const double spread = std::floor(kSpeedSpread * p_.random.Next());
    state.Speed.Set(k, spread + p_.globals.BaseSpeed);
}

template <typename ImagesT> bool BasicCarGenerator<ImagesT>::Admitted(Lane lane) {
    const int level = p_.levels.Level(lane);
    const float r = p_.random.Next();
    return static_cast<float>(level / kAdmissionDivisor) < r;
}

// The newest car must have cleared the entry before the next one comes. A lane whose newest car
// has already been retired is clear at once; an entry test that cannot be made admits nothing.
template <typename ImagesT> bool BasicCarGenerator<ImagesT>::EntryClear(Lane lane) {
    const CarIndex newest = p_.traffic[lane].Last;
    const auto exists = p_.images.CarExists(lane, newest);
    const bool missing = exists.ok() && !exists.value;
    if (missing) {
        return true;
    }
    const auto top = p_.images.GetCarTop(lane, newest);
    if (!top.ok()) {
        return false;
    }
    const LaneGeometry& geometry = Geometry(lane);
    const float line =
        geometry.entryLine + static_cast<float>(geometry.direction * p_.globals.SafeDistance);
    return !Beyond(lane, line, top.value);
}

// Each image step stands on its own: one that fails does not keep the others from running.
template <typename ImagesT> void BasicCarGenerator<ImagesT>::PlaceNewCar(Lane lane, CarIndex k) {
    const LaneGeometry& geometry = Geometry(lane);
    p_.images.CreateCar(lane, k);
    p_.images.SetCarLeft(lane, k, geometry.entryLeft);
    p_.images.SetCarTop(lane, k, geometry.entryTop);
    p_.images.ShowCar(lane, k);
    const auto cell = static_cast<int>(std::floor(kColourCells * p_.random.Next()));
    p_.images.SetCarCell(lane, k, cell);
}

template class BasicCarGenerator<CarImages>;
template class BasicCarGenerator<CarImageTable>;

} // namespace tiko
