// SPDX-License-Identifier: MIT
#pragma once

#include "IndexWindow.h"
#include "Lane.h"

namespace tiko {

// The speeds of a lane's cars in twips per frame, slot k for car k. A slot is made when its car
// is admitted and forgotten once the car has left the road, since no rule reads it after that:
// memory follows the cars on the road, however many have passed.
class SpeedSlots {
  public:
    bool Has(double k) const { return k >= front_ && k < end_; }
    // Only for a slot that Has() reports.
    double& operator[](double k) { return slots_[static_cast<std::int64_t>(k)]; }
    double operator[](double k) const { return slots_[static_cast<std::int64_t>(k)]; }

    // Makes the slots up to k exist, each new one holding 0. The first growth makes slot 0 too.
    void GrowTo(double k) {
        slots_.ExtendTo(static_cast<std::int64_t>(k), 0.0);
        KeepBounds();
    }
    // Forgets the slots below k.
    void DropBelow(double k) {
        slots_.DropBelow(static_cast<std::int64_t>(k));
        KeepBounds();
    }

    // The slots held: from Front() up to, but not including, End().
    double Front() const { return front_; }
    double End() const { return end_; }
    std::size_t Capacity() const { return slots_.Capacity(); }

  private:
    // The frame loop asks Has() three times per car step: the bounds are kept as doubles, the
    // type of the indices it asks with.
    void KeepBounds() {
        front_ = static_cast<double>(slots_.Front());
        end_ = static_cast<double>(slots_.End());
    }

    IndexWindow<double> slots_;
    double front_ = 0;
    double end_ = 0;
};

// Per-lane bookkeeping. Car k of a lane is element k of the lane's car images and slot k of
// Speed. Indices are whole numbers held as doubles and never reused.
struct LaneState {
    double Last = 0;    // newest car admitted; 0 while the lane has had none
    double First = 1;   // oldest car on the road; First == Last + 1 means the lane is empty
    SpeedSlots Speed;   // slots First to Last at least; slot 0 until the first car has left
    double Current = 0; // the car the frame loop's pass is working on

    bool HasSpeedSlot(double k) const { return Speed.Has(k); }
    std::int64_t CarsOnRoad() const { return static_cast<std::int64_t>(Last - First + 1); }
};

// N.First is FirstN, S.Last is LastS and so on.
struct TrafficState {
    LaneState N;
    LaneState S;

    LaneState& operator[](Lane lane) { return lane == Lane::North ? N : S; }
    const LaneState& operator[](Lane lane) const { return lane == Lane::North ? N : S; }
};

} // namespace tiko
