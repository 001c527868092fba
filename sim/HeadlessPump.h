// SPDX-License-Identifier: MIT
#pragma once

#include "ClockMath.h"
#include "EventPump.h"
#include "HeadlessClock.h"

#include <functional>

namespace tiko {

// Delivers the generator's tick without a window system, the way a window system's timer does:
// a tick that has fallen due runs at the next pump, one per pump at most, and ticks missed
// during a long pump are not made up.
class HeadlessPump final : public EventPump {
  public:
    HeadlessPump(HeadlessClock& clock, std::int32_t intervalMs, std::function<void()> onTick);

    // Called after every car step, so the common answer, nothing due yet, is one clock reading
    // compared with the deadline it keeps.
    void PumpEvents() override {
        if (UntilNextTick() > 0) {
            return;
        }
        Tick();
    }
    // Sleeps until the next tick, which it then delivers, or until the timeout, whichever is first.
    void WaitForEvents(std::int32_t timeoutMs) override;

  private:
    // Clock readings wrap, so the distance to the next tick is taken modulo 2^32.
    std::int32_t UntilNextTick() {
        return static_cast<std::int32_t>(ClockElapsed(clock_.Milliseconds(), nextTick_));
    }
    void Tick();

    HeadlessClock& clock_;
    std::int32_t intervalMs_;
    std::int32_t nextTick_;
    std::function<void()> onTick_;
};

} // namespace tiko
