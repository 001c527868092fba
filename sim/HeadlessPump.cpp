// SPDX-License-Identifier: MIT
#include "HeadlessPump.h"

namespace tiko {

HeadlessPump::HeadlessPump(HeadlessClock& clock, std::int32_t intervalMs,
                           std::function<void()> onTick)
    : clock_(clock), intervalMs_(intervalMs), nextTick_(ClockAdd(clock.Milliseconds(), intervalMs)),
      onTick_(std::move(onTick)) {}

void HeadlessPump::Tick() {
    // Late by more than an interval: skip the missed ticks rather than deliver them in a burst.
    const std::int32_t sinceDue = -UntilNextTick();
    const std::int32_t step = sinceDue < intervalMs_ ? intervalMs_ - sinceDue : intervalMs_;
    nextTick_ = ClockAdd(clock_.Milliseconds(), step);
    onTick_();
}

void HeadlessPump::WaitForEvents(std::int32_t timeoutMs) {
    const std::int32_t untilTick = UntilNextTick();
    if (untilTick <= timeoutMs) {
        clock_.SleepFor(untilTick);
        PumpEvents();
    } else {
        clock_.SleepFor(timeoutMs);
    }
}

} // namespace tiko
