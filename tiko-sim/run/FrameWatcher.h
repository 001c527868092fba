// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/TrafficState.h"
#include "tiko-sim/run/RunControls.h"

#include <cstdint>

namespace tiko {

// One frame of a run as its watchers see it, at the frame's end.
struct Frame {
    std::int64_t number = 0;       // from 1
    std::int32_t clockMs = 0;      // the clock's reading at the frame's end
    std::uint32_t lengthMs = 0;    // from the frame's start to its end
    std::uint32_t sinceLastMs = 0; // from the last frame's end: the frame and the work between
    std::uint64_t elapsedMs = 0;   // the run's clock from its start to the frame's end
    const TrafficState& traffic;
    const CarImageTable& images;
    RunControls& controls; // what the watcher may change before the next frame
};

// What a watcher says after a frame.
enum class Watched {
    GoOn,
    End,    // the run is to end here, as it is (the user quit)
    Failed, // the run cannot go on: its output could not be written, errno says why
};

// Watches a run frame by frame: the figures, the listing, the diagram and the terminal view
// each see every frame, and write nowhere but where they were told.
class FrameWatcher {
  public:
    virtual ~FrameWatcher() = default;
    virtual Watched Watch(const Frame& frame) = 0;
    // The run's clock, in ms from its start, before which the watcher needs no frame: it is
    // shown the frames from the first that ends at or after it, so that a watcher of a late
    // stretch costs the frames before it nothing.
    virtual std::uint64_t WatchesFromMs() const { return 0; }
    // Once after the last frame, however the run ended, while its traffic is still there.
    virtual void RunEnded(const Frame& /*last*/) {}
};

} // namespace tiko
