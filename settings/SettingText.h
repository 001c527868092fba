// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tiko {

// A stored setting as a slider position: a decimal number with optional sign and fraction,
// blanks around it allowed. A fraction goes to the nearest whole number, an exact half to the
// even neighbour. A number beyond 32 bits gives the nearer 32-bit limit, beyond every slider's
// end like the number itself. Empty when the text is no number.
std::optional<std::int32_t> ParsePosition(std::string_view text);

// The text stored for a position: its decimal digits and nothing else ("5", never " 5").
std::string FormatPosition(std::int32_t position);

} // namespace tiko
