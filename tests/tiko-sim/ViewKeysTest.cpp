// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/ViewKeys.h"

#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

std::string Named(const std::vector<PressedKey>& keys) {
    std::string names;
    for (const PressedKey& pressed : keys) {
        switch (pressed.key) {
        case ViewKey::Quit:
            names += "quit ";
            break;
        case ViewKey::PauseOrGoOn:
            names += "pause ";
            break;
        case ViewKey::Step:
            names += "step ";
            break;
        case ViewKey::ShowKeys:
            names += "keys ";
            break;
        case ViewKey::NextSlider:
            names += "next ";
            break;
        case ViewKey::PreviousSlider:
            names += "previous ";
            break;
        case ViewKey::ChooseSlider:
            names += "slider" + std::to_string(pressed.slider) + ' ';
            break;
        case ViewKey::Raise:
            names += "up ";
            break;
        case ViewKey::Lower:
            names += "down ";
            break;
        }
    }
    return names;
}

// The bytes a terminal sends, read as they come, in one read or cut anywhere into several: the
// arrows in either cursor mode, Shift-Tab, and nothing for a key the view does not know, an arrow
// with a modifier (whose parameters hold digits that are keys of their own) or Escape alone.
TEST(ViewKeys, readsEachKeyOnceHoweverItsBytesArrive) {
    const struct {
        std::vector<std::string> reads;
        const char* keys;
    } cases[] = {
        {{"q"}, "quit "},
        {{" .?\t+=-"}, "pause step keys next up up down "},
        {{"12345670"}, "slider0 slider1 slider2 slider3 slider4 "},
        {{"\x1b[A\x1b[B\x1b[C\x1b[D\x1b[Z"}, "previous next up down previous "},
        {{"\x1bOA\x1bOC"}, "previous up "},
        {{"\x1b", "[C"}, "up "},
        {{"\x1b[", "D", "\x1bO", "B"}, "down next "},
        {{"\x1b[1;5C5"}, "slider4 "},
        {{"\x1b[1;", "5C"}, ""},
        {{"\x1b[5~x"}, ""},
        {{"\x1b", "q"}, "quit "},
    };
    for (const auto& c : cases) {
        ViewKeys keys;
        std::vector<PressedKey> all;
        for (const std::string& bytes : c.reads) {
            for (const PressedKey& pressed : keys.Read(bytes)) {
                all.push_back(pressed);
            }
        }
        EXPECT_EQ(Named(all), c.keys) << ::testing::PrintToString(c.reads);
    }
}

} // namespace
} // namespace tiko::testing
