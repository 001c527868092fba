// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/SimOptions.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace tiko {

class FrameWatcher;

// How a run ended.
struct RunEnd {
    std::int64_t frames = 0;
    std::uint64_t elapsedMs = 0;
    int error = 0; // why the output could not be written; 0 where it could
};

// Runs the traffic as the options say, frames until their end, an interrupt or a watcher's word,
// showing each frame to every watcher. It writes nothing itself, so runs may go side by side.
RunEnd RunFrames(const SimOptions& options, const std::vector<FrameWatcher*>& watchers,
                 const std::atomic<bool>& interrupted);

// Runs the headless traffic as the options say, printing listings and the closing summary to
// out. Ends early once interrupted becomes true.
int RunSimulation(const SimOptions& options, std::FILE* out, const std::atomic<bool>& interrupted);
// Says that the output cannot be written, and why; returns the status to end with.
int OutputFailed(int error);
// Says that the picture cannot be written into its file, and why; returns the status to end with.
int PlotFailed(const QString& path, const QString& reason);
// Says that the run's output cannot be written as standard output is closed; returns the status
// to end with.
int OutputClosed();

} // namespace tiko
