#include "HeadlessPump.h"

#include "ClockMath.h"

namespace tiko {

HeadlessPump::HeadlessPump(HeadlessClock& clock, std::int32_t intervalMs,
                           std::function<void()> onTick)
    : clock_(clock), intervalMs_(intervalMs), nextTick_(ClockAdd(clock.Milliseconds(), intervalMs)),
      onTick_(std::move(onTick)) {}

// Clock readings wrap, so the distance to the next tick is taken modulo 2^32.
std::int32_t HeadlessPump::UntilNextTick() {
    return static_cast<std::int32_t>(ClockElapsed(clock_.Milliseconds(), nextTick_));
}

void HeadlessPump::PumpEvents() {
    const std::int32_t untilTick = UntilNextTick();
    if (untilTick > 0) {
        return;
    }
    // Late by more than an interval: skip the missed ticks rather than deliver them in a burst.
    const std::int32_t sinceDue = -untilTick;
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
