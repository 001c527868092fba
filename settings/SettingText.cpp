// SPDX-License-Identifier: MIT
#include "settings/SettingText.h"

#include <algorithm>
#include <limits>

namespace tiko {

namespace {

// Parses a stored number by consuming a string_view from the front: blanks, sign, whole digits,
// point, fraction; any character left over makes it no number. Rounding works on the magnitude and
// the sign is applied afterwards, so -2.5 gives -2 and -3.5 gives -4. No step goes through
// floating point.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Advances the caller's view past the digits, so the next check sees what follows them.
std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Rounding is decided on the digits themselves, so 2.50000000000000001 rounds up even though
// no double can tell it from 2.5.
bool RoundsUp(std::string_view fraction, bool wholeIsOdd) {
    if (fraction.empty() || fraction[0] < '5') {
        return false;
    }
    if (fraction[0] > '5') {
        return true;
    }
    // After a leading 5 only zeros make an exact half: "500" is one, "5001" is above it.
    const bool exactHalf = fraction.substr(1).find_first_not_of('0') == std::string_view::npos;
    return !exactHalf || wholeIsOdd;
}

} // namespace

std::optional<std::int32_t> ParsePosition(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::string_view whole = TakeDigits(text);
    std::string_view fraction;
    if (!text.empty() && text[0] == '.') {
        text.remove_prefix(1);
        fraction = TakeDigits(text);
    }
    // Either side of the point may be empty, as in "5." or ".5", but not both.
    if (!text.empty() || (whole.empty() && fraction.empty())) {
        return std::nullopt;
    }
    // Once past 32 bits the exact number no longer matters: the digits only keep it beyond.
    constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
    std::int64_t magnitude = 0;
    for (const char digit : whole) {
        // Capping at each digit keeps the product within 64 bits. The cap, 2147483649, fails the
        // range test below with either sign.
        magnitude = std::min(magnitude * 10 + (digit - '0'), kBeyond);
    }
    if (RoundsUp(fraction, magnitude % 2 == 1)) {
        ++magnitude;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The range is tested after rounding: 2147483647.5 becomes 2147483648 and is refused, while
    // -2147483648.5 goes to the even -2147483648 and fits.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::string FormatPosition(std::int32_t position) {
    return std::to_string(position);
}

} // namespace tiko
