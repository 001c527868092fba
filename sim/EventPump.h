// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tiko {

// The frame loop's way to let the rest of the program run: generator ticks, commands, dialogs.
class EventPump {
  public:
    virtual ~EventPump() = default;

    // Handles every event that is pending, then returns.
    virtual void PumpEvents() = 0;
    // Blocks until an event arrives and handles it, or until timeoutMs have passed.
    virtual void WaitForEvents(std::int32_t timeoutMs) = 0;
};

// Whether a pump can have nothing to do while its clock stands still: one whose every event comes
// when its clock has moved on, on a clock that moves only while the pump waits. The frame loop
// then pumps in its waits alone, since no time passes while it steps its cars.
template <typename PumpT> inline constexpr bool kPumpIdleWhileClockStands = requires {
    requires PumpT::kIdleWhileClockStands;
};

} // namespace tiko
