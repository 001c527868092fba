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

} // namespace tiko
