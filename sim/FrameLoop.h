// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImages.h"
#include "sim/Clock.h"
#include "sim/ClockMath.h"
#include "sim/EventPump.h"
#include "sim/Globals.h"
#include "sim/TrafficState.h"

#include <functional>

namespace tiko {

// Animates the traffic: each frame moves every car of the north lane, then of the south lane,
// lets slower cars hold up their followers, retires cars that have left the road, and waits out
// the rest of FrameDelay. All other work of the program runs inside the loop's event pumps.
//
// It works on any car images and any pump; given the concrete, final types (the image table and
// the program's own pump) the compiler turns the four image calls and the pump of every car step
// into direct code. FrameLoop, on the interfaces, is the form the tests drive with their fakes.
template <typename ImagesT, typename PumpT, typename ClockT = Clock> class BasicFrameLoop {
  public:
    struct Parts {
        TrafficState& traffic;
        Globals& globals;
        ImagesT& images;
        PumpT& pump;
        ClockT& clock;
    };

    explicit BasicFrameLoop(Parts parts) : p_(parts) {}

    // Runs frames until a stop is requested. Whoever starts the loop starts it once: every other
    // handler of the program runs inside its pumps, never a second loop.
    void RunTraffic() {
        while (RunFrame()) {
        }
    }

    // One frame: both passes and the wait. Returns false when a stop was requested inside it.
    bool RunFrame() {
        p_.globals.FrameStart = p_.clock.Milliseconds();
        if (!Pass(Lane::North) || !Pass(Lane::South)) {
            return false;
        }
        if (passesDone_) {
            passesDone_();
        }
        return WaitFrame();
    }

    // Asks the loop to end; it does so right after the pump in which the request was made.
    void RequestStop() { stopRequested_ = true; }
    bool StopRequested() const { return stopRequested_; }

    // Called once per frame after both passes, before the wait: where a window repaints.
    void SetPassesDoneHandler(std::function<void()> handler) { passesDone_ = std::move(handler); }

  private:
    static constexpr bool kPumpsInPasses = !kPumpIdleWhileClockStands<PumpT>;

    // The range is fixed when the pass starts: a car admitted during the pass first moves in the
    // next frame. Images and speed slots are looked up afresh after every pump, since a tick
    // inside the pump may grow the lane.
    //
    // Only a handler inside a pump can see which car the pass is at; a pass that does not pump
    // says it once, at its end.
    bool Pass(Lane lane) {
        LaneState& state = p_.traffic[lane];
        const CarIndex first = state.First;
        const CarIndex end = state.Last;
        for (CarIndex i = first; i <= end; ++i) {
            if constexpr (kPumpsInPasses) {
                state.Current = i;
            }
            if (!StepCar(lane, i)) {
                return false;
            }
        }
        if (!kPumpsInPasses && first <= end) {
            state.Current = end;
        }
        return true;
    }

    bool StepCar(Lane lane, CarIndex i) {
        MoveCar(lane, i);
        if (FollowerTooClose(lane, i)) {
            CopySpeedToFollower(lane, i);
        }
        if constexpr (kPumpsInPasses) {
            if (!Pump()) {
                return false;
            }
        }
        if (HasLeftRoad(lane, i)) {
            LaneState& state = p_.traffic[lane];
            ++state.First;
            state.Speed.DropBelow(state.First);
            p_.images.DestroyCar(lane, i);
        }
        return true;
    }

    void MoveCar(Lane lane, CarIndex i) {
        const auto top = p_.images.GetCarTop(lane, i);
        const LaneState& state = p_.traffic[lane];
        if (top.ok() && state.HasSpeedSlot(i)) {
            const double step = Geometry(lane).direction * state.Speed[i];
            p_.images.SetCarTop(lane, i, static_cast<float>(top.value + step));
        }
    }

    // Compares the follower before its move with the car ahead after its move. A follower whose
    // position cannot be read counts as too close; the copy then happens only if it has a slot.
    bool FollowerTooClose(Lane lane, CarIndex i) {
        const auto follower = p_.images.GetCarTop(lane, i + 1);
        const auto ahead = p_.images.GetCarTop(lane, i);
        if (!follower.ok() || !ahead.ok()) {
            return true;
        }
        const double safe = Geometry(lane).direction * static_cast<double>(p_.globals.SafeDistance);
        return Beyond(lane, static_cast<float>(follower.value + safe), ahead.value);
    }

    void CopySpeedToFollower(Lane lane, CarIndex i) {
        LaneState& state = p_.traffic[lane];
        if (state.HasSpeedSlot(i) && state.HasSpeedSlot(i + 1)) {
            state.Speed.Set(i + 1, state.Speed[i]);
        }
    }

    // A car whose position cannot be read counts as gone, so the pass never sticks on it.
    bool HasLeftRoad(Lane lane, CarIndex i) {
        const auto top = p_.images.GetCarTop(lane, i);
        return !top.ok() || Beyond(lane, top.value, Geometry(lane).exitTop);
    }

    // Pumps at least once, then blocks for events until the frame's time is up. FrameStart and
    // FrameDelay are read anew at every poll, so a new delay applies at once.
    bool WaitFrame() {
        if (!Pump()) {
            return false;
        }
        for (;;) {
            const std::int64_t left = p_.globals.FrameDelay - ElapsedInFrame();
            if (left <= 0) {
                return true;
            }
            p_.pump.WaitForEvents(static_cast<std::int32_t>(left));
            if (stopRequested_) {
                return false;
            }
        }
    }

    // Measured modulo 2^32, so a frame that spans the clock's sign change lasts FrameDelay too.
    std::int64_t ElapsedInFrame() {
        return ClockElapsed(p_.globals.FrameStart, p_.clock.Milliseconds());
    }

    bool Pump() {
        p_.pump.PumpEvents();
        return !stopRequested_;
    }

    Parts p_;
    bool stopRequested_ = false;
    std::function<void()> passesDone_;
};

using FrameLoop = BasicFrameLoop<CarImages, EventPump>;

} // namespace tiko
