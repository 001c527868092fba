#include "FrameLoop.h"

#include "ClockMath.h"

namespace tiko {

void FrameLoop::Form_Activate() {
    if (started_) {
        return;
    }
    started_ = true;
    RunTraffic();
}

void FrameLoop::RunTraffic() {
    while (RunFrame()) {
    }
}

bool FrameLoop::RunFrame() {
    p_.globals.FrameStart = p_.clock.Milliseconds();
    if (!Pass(Lane::North) || !Pass(Lane::South)) {
        return false;
    }
    if (passesDone_) {
        passesDone_();
    }
    return WaitFrame();
}

// The range is fixed when the pass starts: a car admitted during the pass first moves in the
// next frame. Images and speed slots are looked up afresh after every pump, since a tick inside
// the pump may grow the lane.
bool FrameLoop::Pass(Lane lane) {
    LaneState& state = p_.traffic[lane];
    const double end = state.Last;
    for (state.Current = state.First; state.Current <= end; state.Current += 1) {
        if (!StepCar(lane, state.Current)) {
            return false;
        }
    }
    return true;
}

bool FrameLoop::StepCar(Lane lane, double i) {
    MoveCar(lane, i);
    if (FollowerTooClose(lane, i)) {
        CopySpeedToFollower(lane, i);
    }
    if (!Pump()) {
        return false;
    }
    if (HasLeftRoad(lane, i)) {
        p_.traffic[lane].First += 1;
        p_.images.DestroyCar(lane, i);
    }
    return true;
}

void FrameLoop::MoveCar(Lane lane, double i) {
    const auto top = p_.images.GetCarTop(lane, i);
    const LaneState& state = p_.traffic[lane];
    if (top.ok() && state.HasSpeedSlot(i)) {
        const double step = Geometry(lane).direction * state.Speed[static_cast<std::size_t>(i)];
        p_.images.SetCarTop(lane, i, static_cast<float>(top.value + step));
    }
}

// Compares the follower before its move with the car ahead after its move. A follower whose
// position cannot be read counts as too close; the copy then happens only if it has a slot.
bool FrameLoop::FollowerTooClose(Lane lane, double i) {
    const auto follower = p_.images.GetCarTop(lane, i + 1);
    const auto ahead = p_.images.GetCarTop(lane, i);
    if (!follower.ok() || !ahead.ok()) {
        return true;
    }
    const double safe = p_.globals.SafeDistance;
    if (lane == Lane::North) {
        return static_cast<float>(follower.value - safe) < ahead.value;
    }
    return static_cast<float>(follower.value + safe) > ahead.value;
}

void FrameLoop::CopySpeedToFollower(Lane lane, double i) {
    LaneState& state = p_.traffic[lane];
    if (state.HasSpeedSlot(i) && state.HasSpeedSlot(i + 1)) {
        state.Speed[static_cast<std::size_t>(i + 1)] = state.Speed[static_cast<std::size_t>(i)];
    }
}

// A car whose position cannot be read counts as gone, so the pass never sticks on it.
bool FrameLoop::HasLeftRoad(Lane lane, double i) {
    const auto top = p_.images.GetCarTop(lane, i);
    if (!top.ok()) {
        return true;
    }
    const float exitTop = Geometry(lane).exitTop;
    return lane == Lane::North ? top.value < exitTop : top.value > exitTop;
}

// Pumps at least once, then blocks for events until the frame's time is up. FrameStart and
// FrameDelay are read anew at every poll, so a new delay applies at once.
bool FrameLoop::WaitFrame() {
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
std::int64_t FrameLoop::ElapsedInFrame() {
    return ClockElapsed(p_.globals.FrameStart, p_.clock.Milliseconds());
}

bool FrameLoop::Pump() {
    p_.pump.PumpEvents();
    return !stopRequested_;
}

} // namespace tiko
