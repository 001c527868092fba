// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tiko {

// What a key pressed in the terminal view asks for.
enum class ViewKey {
    Quit,           // q
    PauseOrGoOn,    // space
    Step,           // .
    ShowKeys,       // ?
    NextSlider,     // Tab, the down arrow
    PreviousSlider, // Shift-Tab, the up arrow
    ChooseSlider,   // 1 to 5
    Raise,          // +, the right arrow
    Lower,          // -, the left arrow
};

struct PressedKey {
    ViewKey key;
    int slider = 0; // which one ChooseSlider chooses, from 0
};

// Reads the keys from the bytes a terminal sends for them, as they come: an arrow's escape
// sequence may arrive cut in two. Other keys are passed over.
class ViewKeys {
  public:
    std::vector<PressedKey> Read(std::string_view bytes);

  private:
    std::string pending_; // the start of an escape sequence still to come whole
};

} // namespace tiko
