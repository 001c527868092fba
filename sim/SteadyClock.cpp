// SPDX-License-Identifier: MIT
#include "sim/SteadyClock.h"

#include "sim/ClockMath.h"

#include <ctime>
#include <thread>

namespace tiko {

// Measures elapsed time from an origin that each resume moves forward by the length of the pause,
// so readings carry on from where they stood.
SteadyClock::SteadyClock() : origin_(std::chrono::steady_clock::now()) {}

std::chrono::steady_clock::time_point SteadyClock::Now() const {
    return pausedAt_.value_or(std::chrono::steady_clock::now());
}

void SteadyClock::Pause() {
    // While already paused, Now() returns the stored moment, so a second call keeps the first
    // pause's start.
    pausedAt_ = Now();
}

void SteadyClock::Resume() {
    if (pausedAt_) {
        origin_ += std::chrono::steady_clock::now() - *pausedAt_;
        pausedAt_.reset();
    }
}

std::int32_t SteadyClock::Milliseconds() {
    const auto elapsed = Now() - origin_;
    return ClockAdd(0, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

float SteadyClock::SecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The calendar fields stop at whole seconds; this keeps the rest, so 00:01:05.25 gives 65.25.
    const auto fraction = now - std::chrono::system_clock::from_time_t(seconds);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec +
                              std::chrono::duration<double>(fraction).count());
}

void SteadyClock::SleepFor(std::int32_t ms) {
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

} // namespace tiko
