#pragma once

#include "Clock.h"

#include <chrono>

namespace tiko {

// A clock the headless pump can wait on.
class HeadlessClock : public Clock {
  public:
    virtual void SleepFor(std::int32_t ms) = 0;
};

// Real time: the steady clock for frames, the local wall clock for the time of day.
class SteadyClock : public HeadlessClock {
  public:
    SteadyClock();

    std::int32_t Milliseconds() override;
    float SecondsSinceMidnight() override;
    void SleepFor(std::int32_t ms) override;

  private:
    std::chrono::steady_clock::time_point origin_;
};

// Time that passes only when someone waits, so a run is as fast as the processor allows and the
// same inputs give the same run.
class VirtualClock : public HeadlessClock {
  public:
    explicit VirtualClock(double startSecondsSinceMidnight = 43200, std::int32_t startMs = 0)
        : startSeconds_(startSecondsSinceMidnight), startMs_(startMs), now_(startMs) {}

    std::int32_t Milliseconds() override { return now_; }
    float SecondsSinceMidnight() override;
    void SleepFor(std::int32_t ms) override;
    void Advance(std::int32_t ms) { SleepFor(ms); }

  private:
    double startSeconds_;
    std::int32_t startMs_;
    std::int32_t now_;
};

} // namespace tiko
