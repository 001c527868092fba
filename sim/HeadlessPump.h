// SPDX-License-Identifier: MIT
#pragma once

#include "sim/ClockMath.h"
#include "sim/EventPump.h"
#include "sim/HeadlessClock.h"
#include "sim/VirtualClock.h"

#include <functional>
#include <type_traits>

namespace tiko {

// Delivers the generator's tick without a window system, the way a window system's timer does:
// a tick that has fallen due runs at the next pump, one per pump at most, and ticks missed
// during a long pump are not made up.
//
// It works on any headless clock; given a final one (the virtual clock of a repeatable run) the
// pump after every car step reads the clock without a call.
template <typename ClockT> class HeadlessPump final : public EventPump {
  public:
    // Its one event is the tick, which comes when the clock has reached it, and a tick due is
    // delivered before a wait ends; so on the virtual clock, which moves only while the pump waits,
    // nothing is due between two waits.
    static constexpr bool kIdleWhileClockStands = std::is_same_v<ClockT, VirtualClock>;
    HeadlessPump(ClockT& clock, std::int32_t intervalMs, std::function<void()> onTick)
        : clock_(clock), intervalMs_(intervalMs),
          nextTick_(ClockAdd(clock.Milliseconds(), intervalMs)), onTick_(std::move(onTick)) {}

    // Called after every car step, so the common answer, nothing due yet, is one clock reading
    // compared with the deadline it keeps.
    void PumpEvents() override {
        if (UntilNextTick() > 0) {
            return;
        }
        Tick();
    }

    // Sleeps until the next tick, which it then delivers, or until the timeout, whichever is first.
    void WaitForEvents(std::int32_t timeoutMs) override {
        const std::int32_t untilTick = UntilNextTick();
        if (untilTick <= timeoutMs) {
            clock_.SleepFor(untilTick);
            PumpEvents();
        } else {
            clock_.SleepFor(timeoutMs);
        }
    }

  private:
    // Clock readings wrap, so the distance to the next tick is taken modulo 2^32.
    std::int32_t UntilNextTick() {
        return static_cast<std::int32_t>(ClockElapsed(clock_.Milliseconds(), nextTick_));
    }

    // Late by more than an interval: skip the missed ticks rather than deliver them in a burst.
    void Tick() {
        const std::int32_t sinceDue = -UntilNextTick();
        const std::int32_t step = sinceDue < intervalMs_ ? intervalMs_ - sinceDue : intervalMs_;
        nextTick_ = ClockAdd(clock_.Milliseconds(), step);
        onTick_();
    }

    ClockT& clock_;
    std::int32_t intervalMs_;
    std::int32_t nextTick_;
    std::function<void()> onTick_;
};

} // namespace tiko
