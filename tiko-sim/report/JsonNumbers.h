// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace tiko {

// Numbers written into the JSON lines, alike in every locale.

template <typename Number> inline void AppendNumber(std::string& out, Number value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// Indices, counts and most positions are whole: they are printed as integers, never in the
// shortest form that to_chars would pick for them ("2e+05"). Other values keep their shortest
// exact form, so a listing reads back to the very numbers of the run.
template <typename Real> inline void AppendReal(std::string& out, Real value) {
    constexpr Real kExactWholeLimit = Real(1) / std::numeric_limits<Real>::epsilon();
    if (std::trunc(value) == value && std::abs(value) <= kExactWholeLimit) {
        AppendNumber(out, static_cast<std::int64_t>(value));
    } else {
        AppendNumber(out, value);
    }
}

// A figure that is a measure, not a count: three decimals are more than any reader needs, and the
// same in every locale.
inline void AppendFixed(std::string& out, double value, int decimals = 3) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    out.append(buffer, end);
}

inline void AppendOptional(std::string& out, const std::optional<double>& value, int decimals = 3) {
    if (value) {
        AppendFixed(out, *value, decimals);
    } else {
        out += "null";
    }
}

} // namespace tiko
