// SPDX-License-Identifier: MIT
#include "tiko-sim/report/FrameLengths.h"

#include <cmath>

namespace tiko {

// Answers from a sorted table of lengths plus the current streak of equal ones, counted apart.
// Settle moves that streak into the table, while Counts adds it to a copy, so that the const
// queries include it without changing any state.
void FrameLengths::Settle() {
    if (lastCount_ > 0) {
        counts_[lastMs_] += lastCount_;
        settled_ += lastCount_;
        lastCount_ = 0;
    }
}

std::map<std::uint32_t, std::uint64_t> FrameLengths::Counts() const {
    std::map<std::uint32_t, std::uint64_t> counts = counts_;
    if (lastCount_ > 0) {
        counts[lastMs_] += lastCount_;
    }
    return counts;
}

std::uint32_t FrameLengths::Longest() const {
    const auto counts = Counts();
    return counts.empty() ? 0 : counts.rbegin()->first;
}

std::uint32_t FrameLengths::Quantile(double share) const {
    // The rank is rounded up: a share of 0.99 of 250 frames is 247.5, so the 248th shortest is
    // sought.
    const auto rank = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(Count())));
    std::uint64_t seen = 0;
    for (const auto& [ms, count] : Counts()) {
        seen += count;
        if (seen >= rank && seen > 0) {
            return ms;
        }
    }
    return 0;
}

} // namespace tiko
