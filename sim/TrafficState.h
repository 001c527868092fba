// SPDX-License-Identifier: MIT
#pragma once

#include "sim/IndexWindow.h"
#include "sim/Lane.h"

#include <cstdint>

namespace tiko {

// The speeds of a lane's cars in twips per frame, slot k for car k. A slot is made when its car
// is admitted and forgotten once the car has left the road, since no rule reads it after that:
// memory follows the cars on the road, however many have passed.
class SpeedSlots {
  public:
    bool Has(CarIndex k) const { return slots_.Contains(k); }
    // Whether cars first to last each have a slot, and car last + 1 none.
    bool HoldsExactly(CarIndex first, CarIndex last) const {
        return first > last ? !Has(first) : slots_.Front() <= first && slots_.End() == last + 1;
    }
    // Only for a slot that Has() reports.
    double operator[](CarIndex k) const { return slots_[k]; }
    void Set(CarIndex k, double speed) {
        double& slot = slots_[k];
        if (slot != speed) {
            slot = speed;
            ++changes_;
        }
    }
    // How often a slot's speed has changed: whoever follows the speeds from frame to frame looks
    // again only when it has.
    std::uint64_t Changes() const { return changes_; }

    // Makes the slots up to k exist, each new one holding 0. The first growth makes slot 0 too.
    void GrowTo(CarIndex k) { slots_.ExtendTo(k, 0.0); }
    // Forgets the slots below k.
    void DropBelow(CarIndex k) { slots_.DropBelow(k); }

    // The slots held: from Front() up to, but not including, End().
    CarIndex Front() const { return slots_.Front(); }
    CarIndex End() const { return slots_.End(); }
    std::size_t Capacity() const { return slots_.Capacity(); }

  private:
    IndexWindow<double> slots_;
    std::uint64_t changes_ = 0;
};

// Per-lane bookkeeping. Car k of a lane is element k of the lane's car images and slot k of
// Speed.
struct LaneState {
    CarIndex Last = 0;    // newest car admitted; 0 while the lane has had none
    CarIndex First = 1;   // oldest car on the road; First == Last + 1 means the lane is empty
    SpeedSlots Speed;     // slots First to Last at least; slot 0 until the first car has left
    CarIndex Current = 0; // the car the frame loop's pass is working on

    std::int64_t CarsOnRoad() const { return Last - First + 1; }
};

// N.First is FirstN, S.Last is LastS and so on.
struct TrafficState {
    LaneState N;
    LaneState S;

    LaneState& operator[](Lane lane) { return lane == Lane::North ? N : S; }
    const LaneState& operator[](Lane lane) const { return lane == Lane::North ? N : S; }
};

} // namespace tiko
