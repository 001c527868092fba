/*
 * Supplies real time and simulated time behind the same calls. The steady clock reads the system
 * and blocks the thread to sleep; the virtual one only moves its counter on, so waits take no real
 * time. Time of day there follows from that counter and a starting second.
 */
#include "HeadlessClock.h"

#include "ClockMath.h"

#include <cmath>
#include <ctime>
#include <thread>

namespace tiko {

namespace {

constexpr double kSecondsPerDay = 86400;

} // namespace

SteadyClock::SteadyClock() : origin_(std::chrono::steady_clock::now()) {}

std::int32_t SteadyClock::Milliseconds() {
    const auto elapsed = std::chrono::steady_clock::now() - origin_;
    return ClockAdd(0, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

float SteadyClock::SecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = now - std::chrono::system_clock::from_time_t(seconds);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec +
                              std::chrono::duration<double>(fraction).count());
}

void SteadyClock::SleepFor(std::int32_t ms) {
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

float VirtualClock::SecondsSinceMidnight() {
    const std::uint32_t elapsedMs = ClockElapsed(startMs_, now_);
    // The remainder carries the time past midnight: a start of 86399.5 s with 1000 ms elapsed
    // gives 0.5.
    return static_cast<float>(std::fmod(startSeconds_ + elapsedMs / 1000.0, kSecondsPerDay));
}

void VirtualClock::SleepFor(std::int32_t ms) {
    if (ms > 0) {
        now_ = ClockAdd(now_, ms);
    }
}

} // namespace tiko
