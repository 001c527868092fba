#pragma once

#include "EventPump.h"
#include "HeadlessClock.h"

#include <functional>

namespace tiko {

// Delivers the generator's tick without a window system, the way a window system's timer does:
// a tick that has fallen due runs at the next pump, one per pump at most, and ticks missed
// during a long pump are not made up.
class HeadlessPump : public EventPump {
  public:
    HeadlessPump(HeadlessClock& clock, std::int32_t intervalMs, std::function<void()> onTick);

    void PumpEvents() override;
    // Sleeps until the next tick, which it then delivers, or until the timeout, whichever is first.
    void WaitForEvents(std::int32_t timeoutMs) override;

  private:
    std::int32_t UntilNextTick();

    HeadlessClock& clock_;
    std::int32_t intervalMs_;
    std::int32_t nextTick_;
    std::function<void()> onTick_;
};

} // namespace tiko
