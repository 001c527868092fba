// SPDX-License-Identifier: MIT
// libFuzzer target: any stored text either yields a position or is refused, never crashes, and a
// position it yields survives being written and read back.
#include "settings/SettingText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto position = tiko::ParsePosition(text);
    if (position && tiko::ParsePosition(tiko::FormatPosition(*position)) != position) {
        std::abort();
    }
    return 0;
}
