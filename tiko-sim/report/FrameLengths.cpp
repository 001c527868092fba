// SPDX-License-Identifier: MIT
#include "tiko-sim/report/FrameLengths.h"

#include <cmath>

namespace tiko {

std::uint32_t FrameLengths::Quantile(double share) const {
    const auto rank = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(total_)));
    std::uint64_t seen = 0;
    for (const auto& [ms, count] : counts_) {
        seen += count;
        if (seen >= rank && seen > 0) {
            return ms;
        }
    }
    return 0;
}

} // namespace tiko
