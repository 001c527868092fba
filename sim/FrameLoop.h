// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImages.h"
#include "sim/Clock.h"
#include "sim/ClockMath.h"
#include "sim/EventPump.h"
#include "sim/Globals.h"
#include "sim/TrafficState.h"

#include <concepts>
#include <functional>

namespace tiko {

// Animates the traffic: each frame moves every car of the north lane, then of the south lane,
// lets slower cars hold up their followers, retires cars that have left the road, and waits out
// the rest of FrameDelay. All other work of the program runs inside the loop's event pumps.
//
// It works on any car images, pump and clock; given the concrete, final types (the image table,
// the program's own pump and clock) the compiler turns the four image calls and the pump of every
// car step, and the clock's readings, into direct code. A pump that has nothing to do while its
// clock stands, as on the virtual clock, is not pumped between two waits, and the image table is
// asked once a pass whether the pass's cars are all there. FrameLoop, on the interfaces, is the
// form the tests drive with their fakes.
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
        if (!Pass<Lane::North>() || !Pass<Lane::South>()) {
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
    // Images that can be asked, before a pass, whether its cars are exactly those with an image,
    // and then give a car's top in place.
    static constexpr bool kKnowsItsCars = requires(ImagesT & images, Lane lane, CarIndex k) {
        { images.HoldsExactly(lane, k, k) } -> std::same_as<bool>;
        { images.TopOf(lane, k) } -> std::same_as<float&>;
    };

    // The range is fixed when the pass starts: a car admitted during the pass first moves in the
    // next frame. Images and speed slots are looked up afresh after every pump, since a tick
    // inside the pump may grow the lane. The lane is a constant of each pass's code.
    template <Lane lane> bool Pass() {
        LaneState& state = p_.traffic[lane];
        const CarIndex first = state.First;
        const CarIndex end = state.Last;
        if constexpr (kPumpsInPasses) {
            for (CarIndex i = first; i <= end; ++i) {
                state.Current = i;
                if (!StepCar(p_.images, state.Speed, lane, i)) {
                    return false;
                }
            }
        } else {
            PassUnpumped<lane>(state, first, end);
        }
        return true;
    }

    // A pass that does not pump sees no change but its own. Where every car of it has its image
    // and its speed slot and the newest car's follower has neither, as the generator leaves every
    // lane, the steps need not ask at each step (KnownCars). Only a handler inside a pump could
    // see which car the pass is at, so the pass says it once, at its end.
    template <Lane lane> void PassUnpumped(LaneState& state, CarIndex first, CarIndex end) {
        if (KnowsItsCars(lane, state, first, end)) {
            KnownCars cars{p_.images, state.Speed, lane, end};
            for (CarIndex i = first; i <= end; ++i) {
                StepCar(cars, cars, lane, i);
            }
        } else {
            for (CarIndex i = first; i <= end; ++i) {
                StepCar(p_.images, state.Speed, lane, i);
            }
        }
        if (first <= end) {
            state.Current = end;
        }
    }

    bool KnowsItsCars(Lane lane, const LaneState& state, CarIndex first, CarIndex end) {
        if constexpr (kKnowsItsCars) {
            return p_.images.HoldsExactly(lane, first, end) && state.Speed.HoldsExactly(first, end);
        }
        return false;
    }

    // The cars of a pass that all have their images and speed slots, up to its newest, whose
    // follower has neither: what the steps ask of the images and the speeds, answered without a
    // look-up.
    struct KnownCars {
        ImagesT& images;
        SpeedSlots& speeds;
        Lane lane;
        CarIndex end;

        CarImageResult<float> GetCarTop(Lane, CarIndex k) {
            return k <= end ? CarImageResult<float>{images.TopOf(lane, k), CarImageError::None}
                            : CarImageResult<float>{0.0f, CarImageError::MissingElement};
        }
        CarImageError SetCarTop(Lane, CarIndex k, float top) {
            images.TopOf(lane, k) = top;
            return CarImageError::None;
        }
        CarImageError DestroyCar(Lane, CarIndex k) { return images.DestroyCar(lane, k); }
        bool Has(CarIndex k) const { return k <= end; }
        double operator[](CarIndex k) const { return speeds[k]; }
        void Set(CarIndex k, double speed) { speeds.Set(k, speed); }
    };

    // The steps for car i of a lane, on its images and its speeds.
    template <typename Images, typename Speeds>
    bool StepCar(Images& images, Speeds& speeds, Lane lane, CarIndex i) {
        MoveCar(images, speeds, lane, i);
        if (FollowerTooClose(images, lane, i)) {
            CopySpeedToFollower(speeds, i);
        }
        if constexpr (kPumpsInPasses) {
            if (!Pump()) {
                return false;
            }
        }
        if (HasLeftRoad(images, lane, i)) {
            LaneState& state = p_.traffic[lane];
            ++state.First;
            state.Speed.DropBelow(state.First);
            images.DestroyCar(lane, i);
        }
        return true;
    }

    template <typename Images, typename Speeds>
    static void MoveCar(Images& images, const Speeds& speeds, Lane lane, CarIndex i) {
        const auto top = images.GetCarTop(lane, i);
        if (top.ok() && speeds.Has(i)) {
            const double step = Geometry(lane).direction * speeds[i];
            images.SetCarTop(lane, i, static_cast<float>(top.value + step));
        }
    }

    // Compares the follower before its move with the car ahead after its move. A follower whose
    // position cannot be read counts as too close; the copy then happens only if it has a slot.
    template <typename Images> bool FollowerTooClose(Images& images, Lane lane, CarIndex i) {
        const auto follower = images.GetCarTop(lane, i + 1);
        const auto ahead = images.GetCarTop(lane, i);
        if (!follower.ok() || !ahead.ok()) {
            return true;
        }
        const double safe = Geometry(lane).direction * static_cast<double>(p_.globals.SafeDistance);
        return Beyond(lane, static_cast<float>(follower.value + safe), ahead.value);
    }

    template <typename Speeds> static void CopySpeedToFollower(Speeds& speeds, CarIndex i) {
        if (speeds.Has(i) && speeds.Has(i + 1)) {
            speeds.Set(i + 1, speeds[i]);
        }
    }

    // A car whose position cannot be read counts as gone, so the pass never sticks on it.
    template <typename Images> static bool HasLeftRoad(Images& images, Lane lane, CarIndex i) {
        const auto top = images.GetCarTop(lane, i);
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
