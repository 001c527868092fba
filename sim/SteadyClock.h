// SPDX-License-Identifier: MIT
#pragma once

#include "sim/HeadlessClock.h"

#include <chrono>
#include <optional>

namespace tiko {

// Real time: the steady clock for frames, the local wall clock for the time of day.
class SteadyClock final : public HeadlessClock {
  public:
    SteadyClock();

    std::int32_t Milliseconds() override;
    float SecondsSinceMidnight() override;
    void SleepFor(std::int32_t ms) override;

    // Stands still from Pause to Resume: the time between is no part of what it measures (a run
    // paused by its user). The time of day goes on.
    void Pause();
    void Resume();

  private:
    std::chrono::steady_clock::time_point Now() const;

    std::chrono::steady_clock::time_point origin_;
    std::optional<std::chrono::steady_clock::time_point> pausedAt_;
};

} // namespace tiko
