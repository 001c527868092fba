// SPDX-License-Identifier: MIT
#include "sim/RecentTraffic.h"

#include "sim/ClockMath.h"

#include <algorithm>

namespace tiko {

double RecentFigures::MeanOnRoad(Lane lane) const {
    return ms > 0 ? (*this)[lane].road.timeMs / ms : 0;
}

double RecentFigures::LeftPerMinute(Lane lane) const {
    return ms > 0 ? static_cast<double>((*this)[lane].left) * RecentTraffic::kMinuteMs / ms : 0;
}

std::optional<double> RecentFigures::SpeedTwipsPerMs(Lane lane) const {
    const RoadShare& road = (*this)[lane].road;
    if (!(road.timeMs > 0)) {
        return std::nullopt;
    }
    return road.distanceTwips / road.timeMs;
}

void RecentTraffic::AddFrame(std::int32_t nowMs, const TrafficState& traffic,
                             const CarImageTable& images) {
    const std::uint32_t frameMs = lastMs_ ? ClockElapsed(*lastMs_, nowMs) : 0;
    if (!lastMs_) {
        first_ = {traffic.N.First, traffic.S.First};
    }
    lastMs_ = nowMs;
    elapsedMs_ += frameMs;
    PerLane<RoadShare> frame;
    moves_.AddFrame(frameMs, traffic, images,
                    [&frame](Lane lane, const RoadShare& share) { frame[lane] += share; });
    Spread(frameMs, frame);
    Second& now = At(static_cast<std::int64_t>(elapsedMs_) / kSecondMs);
    for (const Lane lane : kLanes) {
        now.lanes[lane].left += traffic[lane].First - first_[lane];
        first_[lane] = traffic[lane].First;
    }
}

// Each second the frame spans gets its part of the frame's time, and as much of what the cars did
// in it; those before the second under way and the minute before it are not kept, so that a frame
// held up for days costs no more than one of a minute.
void RecentTraffic::Spread(std::uint32_t frameMs, const PerLane<RoadShare>& frame) {
    const auto end = static_cast<std::int64_t>(elapsedMs_);
    const std::int64_t start =
        std::max(end - frameMs, (end / kSecondMs - kKeptSeconds + 1) * kSecondMs);
    for (std::int64_t from = start; from < end;) {
        const std::int64_t to = std::min(end, (from / kSecondMs + 1) * kSecondMs);
        Second& second = At(from / kSecondMs);
        const double part = static_cast<double>(to - from) / frameMs;
        second.ms += static_cast<double>(to - from);
        for (const Lane lane : kLanes) {
            second.lanes[lane].road +=
                {frame[lane].distanceTwips * part, frame[lane].timeMs * part};
        }
        from = to;
    }
}

RecentTraffic::Second& RecentTraffic::At(std::int64_t second) {
    Second& held = seconds_[static_cast<std::size_t>(second % kKeptSeconds)];
    if (held.second != second) {
        held = Second{};
        held.second = second;
    }
    return held;
}

// Every second a frame spans is visited, so the ring holds the second under way and the minute
// before it, no older one.
RecentFigures RecentTraffic::Figures() const {
    RecentFigures figures;
    for (const Second& held : seconds_) {
        figures.ms += held.ms;
        for (const Lane lane : kLanes) {
            figures[lane].road += held.lanes[lane].road;
            figures[lane].left += held.lanes[lane].left;
        }
    }
    return figures;
}

} // namespace tiko
