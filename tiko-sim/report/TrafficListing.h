// SPDX-License-Identifier: MIT
#pragma once

#include "CarImageTable.h"
#include "TrafficFigures.h"
#include "TrafficState.h"

#include <cstdint>
#include <map>
#include <string>

namespace tiko {

// One JSON line with every car image of both lanes in index order; templates are not listed.
// The line replaces what `out` held, in the room it already has: a run lists into one string.
void ListCars(std::string& out, std::int64_t frame, std::int32_t clockMs,
              const TrafficState& traffic, const CarImageTable& images);

// Lengths of the frames of a run, in whole milliseconds of the clock in use.
class FrameLengths {
  public:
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

// The closing summary line: the frames' lengths and the figures of the run.
std::string Summary(const FrameLengths& lengths, const RunFigures& figures);

} // namespace tiko
