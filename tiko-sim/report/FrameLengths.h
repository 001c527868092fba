// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/run/FrameWatcher.h"

#include <cstdint>
#include <map>

namespace tiko {

// Lengths of the frames of a run, in whole milliseconds of the clock in use, each from the
// frame's start to its end.
class FrameLengths final : public FrameWatcher {
  public:
    Watched Watch(const Frame& frame) override {
        Add(frame.lengthMs);
        return Watched::GoOn;
    }
    void Add(std::uint32_t ms) {
        ++counts_[ms];
        ++total_;
    }
    std::uint64_t Count() const { return total_; }
    // The length that the given share (0 to 1) of all frames do not exceed; 0 for no frames.
    std::uint32_t Quantile(double share) const;
    std::uint32_t Longest() const { return counts_.empty() ? 0 : counts_.rbegin()->first; }

  private:
    std::map<std::uint32_t, std::uint64_t> counts_;
    std::uint64_t total_ = 0;
};

} // namespace tiko
