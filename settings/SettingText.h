// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tiko {

// A stored setting as a slider position: a decimal number with optional sign and fraction,
// blanks around it allowed. A fraction goes to the nearest whole number, an exact half to the
// even neighbour. Empty when the text is no number, or when that whole number does not fit 32
// bits: such a setting is abandoned as unusable, not taken for a slider's end.
std::optional<std::int32_t> ParsePosition(std::string_view text);

// The text stored for a position: its decimal digits and nothing else ("5", never " 5").
std::string FormatPosition(std::int32_t position);

} // namespace tiko
