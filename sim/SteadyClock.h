// SPDX-License-Identifier: MIT
#pragma once

#include "sim/HeadlessClock.h"

#include <chrono>

namespace tiko {

// Real time: the steady clock for frames, the local wall clock for the time of day.
class SteadyClock final : public HeadlessClock {
  public:
    SteadyClock();

    std::int32_t Milliseconds() override;
    float SecondsSinceMidnight() override;
    void SleepFor(std::int32_t ms) override;

  private:
    std::chrono::steady_clock::time_point origin_;
};

} // namespace tiko
