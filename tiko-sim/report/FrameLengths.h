// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/run/FrameWatcher.h"

#include <cstdint>
#include <map>

namespace tiko {

// Lengths of the frames of a run, in whole milliseconds of the clock in use, each from the
// frame's start to its end.
//
// A frame mostly lasts as long as the one before (every one does on the virtual clock), so the
// frames of the length last seen are counted on their own and go into the table of lengths only
// when another length comes.
class FrameLengths final : public FrameWatcher {
  public:
    Watched Watch(const Frame& frame) override {
        Add(frame.lengthMs);
        return Watched::GoOn;
    }
    void Add(std::uint32_t ms) {
        if (ms != lastMs_) {
            Settle();
            lastMs_ = ms;
        }
        ++lastCount_;
    }
    std::uint64_t Count() const { return settled_ + lastCount_; }
    // The length that the given share (0 to 1) of all frames do not exceed; 0 for no frames.
    std::uint32_t Quantile(double share) const;
    std::uint32_t Longest() const;

  private:
    void Settle();
    std::map<std::uint32_t, std::uint64_t> Counts() const;

    std::map<std::uint32_t, std::uint64_t> counts_; // of the frames settled
    std::uint64_t settled_ = 0;
    std::uint32_t lastMs_ = 0;
    std::uint64_t lastCount_ = 0; // frames of lastMs_ not yet settled
};

} // namespace tiko
