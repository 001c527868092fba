// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/ViewKeys.h"

#include <optional>

namespace tiko {

namespace {

constexpr char kEscape = '\x1b';
constexpr int kChoosable = 5;

std::optional<PressedKey> Plain(char byte) {
    switch (byte) {
    case 'q':
    case 'Q':
        return PressedKey{ViewKey::Quit};
    case ' ':
        return PressedKey{ViewKey::PauseOrGoOn};
    case '.':
        return PressedKey{ViewKey::Step};
    case '?':
        return PressedKey{ViewKey::ShowKeys};
    case '\t':
        return PressedKey{ViewKey::NextSlider};
    case '+':
    case '=':
        return PressedKey{ViewKey::Raise};
    case '-':
        return PressedKey{ViewKey::Lower};
    default:
        break;
    }
    if (byte >= '1' && byte < '1' + kChoosable) {
        return PressedKey{ViewKey::ChooseSlider, byte - '1'};
    }
    return std::nullopt;
}

// The last byte of ESC [ x or ESC O x: the arrows (in either of a terminal's cursor modes) and
// Shift-Tab.
std::optional<PressedKey> Sequence(char last) {
    switch (last) {
    case 'A':
    case 'Z':
        return PressedKey{ViewKey::PreviousSlider};
    case 'B':
        return PressedKey{ViewKey::NextSlider};
    case 'C':
        return PressedKey{ViewKey::Raise};
    case 'D':
        return PressedKey{ViewKey::Lower};
    default:
        return std::nullopt;
    }
}

// Where the escape sequence that starts at `at` ends (its last byte), if it has come whole: ESC O
// and one byte, or ESC [, its parameters and one final byte.
std::optional<std::size_t> SequenceEnd(const std::string& input, std::size_t at) {
    if (input[at + 1] == 'O') {
        return at + 2 < input.size() ? std::optional(at + 2) : std::nullopt;
    }
    for (std::size_t i = at + 2; i < input.size(); ++i) {
        if (input[i] >= '@' && input[i] <= '~') {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<PressedKey> ViewKeys::Read(std::string_view bytes) {
    const std::string input = pending_ + std::string(bytes);
    pending_.clear();
    std::vector<PressedKey> keys;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] != kEscape) {
            if (const auto key = Plain(input[i])) {
                keys.push_back(*key);
            }
            continue;
        }
        if (i + 1 == input.size()) {
            pending_ = input.substr(i);
            break;
        }
        if (input[i + 1] != '[' && input[i + 1] != 'O') {
            continue; // Escape alone: the next byte is a key of its own
        }
        const auto end = SequenceEnd(input, i);
        if (!end) {
            pending_ = input.substr(i);
            break;
        }
        // Only the plain arrows and Shift-Tab, without parameters (a modifier's "1;5").
        if (*end == i + 2) {
            if (const auto key = Sequence(input[*end])) {
                keys.push_back(*key);
            }
        }
        i = *end;
    }
    return keys;
}

} // namespace tiko
