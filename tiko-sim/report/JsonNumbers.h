// SPDX-License-Identifier: MIT
#pragma once

#include <array>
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

// A whole number of thousandths, millionths, ... with that many decimals: a time in whole
// milliseconds as exact seconds, "12.040". Integer formatting, for files of a row per car.
inline constexpr auto kPowersOfTen = [] {
    std::array<std::int64_t, 19> powers{1}; // up to 10^18, the last below the int64 limit
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 10;
    }
    return powers;
}();

// Writes the number at `at`, which has room for 21 characters; returns where it ends. Its length
// comes first, so that each digit is written once, in its place: digits gathered elsewhere and
// then copied would be read back before the processor has finished storing them, which costs
// more than the digits do in a file of a row per car.
inline char* PutDecimals(char* at, std::int64_t scaled, int decimals) {
    if (scaled < 0) {
        *at++ = '-';
        scaled = -scaled;
    }
    // The decimals, the point, and at least one digit before it. Counted by comparisons, which
    // do not wait for each other as divisions would.
    int digits = decimals + 1;
    while (digits < static_cast<int>(kPowersOfTen.size()) && scaled >= kPowersOfTen[digits]) {
        ++digits;
    }
    char* const end = at + digits + (decimals > 0 ? 1 : 0);
    char* digit = end;
    for (int i = 0; i < decimals; ++i) {
        *--digit = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    if (decimals > 0) {
        *--digit = '.';
    }
    while (digit > at) {
        *--digit = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    return end;
}

inline void AppendDecimals(std::string& out, std::int64_t scaled, int decimals) {
    char text[24];
    out.append(text, PutDecimals(text, scaled, decimals));
}

// A measure rounded to that many decimals (up to 9) the same way; for values far below 10^9.
inline std::int64_t Scaled(double value, int decimals) {
    return std::llround(value * static_cast<double>(kPowersOfTen[decimals]));
}
inline void AppendRounded(std::string& out, double value, int decimals) {
    AppendDecimals(out, Scaled(value, decimals), decimals);
}

inline void AppendOptional(std::string& out, const std::optional<double>& value, int decimals = 3) {
    if (value) {
        AppendFixed(out, *value, decimals);
    } else {
        out += "null";
    }
}

} // namespace tiko
