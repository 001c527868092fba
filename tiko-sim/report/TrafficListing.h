// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/TrafficState.h"
#include "tiko-sim/run/FrameWatcher.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace tiko {

// One JSON line with every car image of both lanes in index order; templates are not listed.
// The line replaces what `out` held, in the room it already has: a run lists into one string.
void ListCars(std::string& out, std::int64_t frame, std::int32_t clockMs,
              const TrafficState& traffic, const CarImageTable& images);

// Every listEvery-th frame, a JSON line of the cars into the output; flushed at once where each
// line is to go out as soon as it is made, else left to the output's buffer.
class TrafficListing final : public FrameWatcher {
  public:
    TrafficListing(std::FILE* out, std::int64_t listEvery, bool flushEachLine = false)
        : out_(out), listEvery_(listEvery), flushEachLine_(flushEachLine) {}
    Watched Watch(const Frame& frame) override;

  private:
    std::FILE* out_;
    std::int64_t listEvery_;
    bool flushEachLine_;
    std::string line_; // one string for every line, in the room it already has
};

} // namespace tiko
