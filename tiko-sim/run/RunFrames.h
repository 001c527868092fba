// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/run/FrameWatcher.h"
#include "tiko-sim/run/RunPlan.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace tiko {

// How a run ended.
struct RunEnd {
    SliderPositions positions; // as the run ended, where a watcher may have moved them
    std::int64_t frames = 0;
    std::uint64_t elapsedMs = 0;
    int error = 0; // why the output could not be written; 0 where it could
};

// Runs the traffic as planned, frames until the plan's end, an interrupt or a watcher's word,
// showing each frame to every watcher that watches it, in turn. It writes nothing itself, so runs
// may go side by side.
RunEnd RunFrames(const RunPlan& plan, const std::vector<FrameWatcher*>& watchers,
                 const std::atomic<bool>& interrupted);

} // namespace tiko
