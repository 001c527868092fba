#pragma once

#include "Lane.h"

#include <vector>

namespace tiko {

// Per-lane bookkeeping. Car k of a lane is element k of the lane's car images and slot k of
// Speed. Indices are whole numbers held as doubles and never reused.
struct LaneState {
    double Last = 0;           // newest car admitted; 0 while the lane has had none
    double First = 1;          // oldest car on the road; First == Last + 1 means the lane is empty
    std::vector<double> Speed; // twips per frame of every car ever admitted; slot 0 unused
    double Current = 0;        // the car the frame loop's pass is working on

    bool HasSpeedSlot(double k) const { return k >= 0 && k < static_cast<double>(Speed.size()); }
};

// N.First is FirstN, S.Last is LastS and so on.
struct TrafficState {
    LaneState N;
    LaneState S;

    LaneState& operator[](Lane lane) { return lane == Lane::North ? N : S; }
    const LaneState& operator[](Lane lane) const { return lane == Lane::North ? N : S; }
};

} // namespace tiko
