// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tiko {

// Millisecond clock readings wrap modulo 2^32; these keep arithmetic on them well defined.
constexpr std::int32_t ClockAdd(std::int32_t reading, std::int64_t ms) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(reading) +
                                     static_cast<std::uint32_t>(ms));
}

// Milliseconds from one reading to a later one, 0 to 2^32 - 1.
constexpr std::uint32_t ClockElapsed(std::int32_t from, std::int32_t to) {
    return static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from);
}

} // namespace tiko
