// SPDX-License-Identifier: MIT
#include "CarGenerator.h"

#include "CheckedArithmetic.h"

#include <cmath>

namespace tiko {

namespace {

constexpr double kAdmissionDivisor = 20;
constexpr double kSpeedSpread = 50;

} // namespace

void CarGenerator::CarGen_Timer() {
    p_.random.Reseed(p_.clock.SecondsSinceMidnight());
    AdmitCar(Lane::North);
    AdmitCar(Lane::South);
}

void CarGenerator::AdmitCar(Lane lane) {
    if (!Admitted(lane) || !EntryClear(lane)) {
        return;
    }
    LaneState& state = p_.traffic[lane];
    state.Last += 1;
    const double k = state.Last;
    PlaceNewCar(lane, k);
    state.Speed.GrowTo(k);
    const double spread = std::floor(kSpeedSpread * p_.random.Next());
    state.Speed[k] = spread + p_.globals.BaseSpeed;
}

bool CarGenerator::Admitted(Lane lane) {
    const int level = p_.levels.Level(lane);
    const float r = p_.random.Next();
    return static_cast<float>(level / kAdmissionDivisor) < r;
}

// The newest car must have cleared the entry before the next one comes. A lane whose newest car
// has already been retired is clear at once; an entry test that cannot be made admits nothing.
bool CarGenerator::EntryClear(Lane lane) {
    const double newest = p_.traffic[lane].Last;
    const auto exists = p_.images.CarExists(lane, newest);
    const bool missing = exists.ok() && !exists.value;
    if (missing) {
        return true;
    }
    const auto top = p_.images.GetCarTop(lane, newest);
    if (!top.ok()) {
        return false;
    }
    // The north line is worked out in 16-bit arithmetic, which a large safe distance overflows.
    const float entryLine = Geometry(lane).entryLine;
    if (lane == Lane::North) {
        const auto line = CheckedNarrow<std::int16_t>(static_cast<std::int32_t>(entryLine) -
                                                      p_.globals.SafeDistance);
        return line && !(top.value > static_cast<float>(*line));
    }
    return !(top.value < entryLine + static_cast<float>(p_.globals.SafeDistance));
}

// Each image step stands on its own: one that fails does not keep the others from running.
void CarGenerator::PlaceNewCar(Lane lane, double k) {
    const LaneGeometry& geometry = Geometry(lane);
    p_.images.CreateCar(lane, k);
    p_.images.SetCarLeft(lane, k, geometry.entryLeft);
    p_.images.SetCarTop(lane, k, geometry.entryTop);
    p_.images.ShowCar(lane, k);
    const auto cell = static_cast<int>(std::floor(kColourCells * p_.random.Next()));
    p_.images.SetCarCell(lane, k, cell);
}

} // namespace tiko
