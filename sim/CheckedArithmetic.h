// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace tiko {

// Narrowing that treats a value outside the target's range as an overflow, not a wrap.
template <typename Narrow, typename Wide> std::optional<Narrow> CheckedNarrow(Wide value) {
    if (value < std::numeric_limits<Narrow>::min() || value > std::numeric_limits<Narrow>::max()) {
        return std::nullopt;
    }
    return static_cast<Narrow>(value);
}

} // namespace tiko
