// SPDX-License-Identifier: MIT
#pragma once

#include "sim/ClockMath.h"
#include "sim/HeadlessClock.h"

namespace tiko {

// Where a virtual run's time of day starts unless told otherwise: noon, in seconds since midnight.
inline constexpr double kNoonSeconds = 43200;

// Time that passes only when someone waits, so a run is as fast as the processor allows and the
// same inputs give the same run.
class VirtualClock final : public HeadlessClock {
  public:
    explicit VirtualClock(double startSecondsSinceMidnight = kNoonSeconds, std::int32_t startMs = 0)
        : startSeconds_(startSecondsSinceMidnight), startMs_(startMs), now_(startMs) {}

    std::int32_t Milliseconds() override { return now_; }
    float SecondsSinceMidnight() override;
    // Inline, since a virtual run's every frame ends in it.
    void SleepFor(std::int32_t ms) override {
        if (ms > 0) {
            now_ = ClockAdd(now_, ms);
        }
    }
    void Advance(std::int32_t ms) { SleepFor(ms); }

  private:
    double startSeconds_;
    std::int32_t startMs_;
    std::int32_t now_;
};

} // namespace tiko
