// SPDX-License-Identifier: MIT
#pragma once

#include "CarImageTable.h"
#include "TrafficState.h"

#include <csignal>
#include <string>
#include <termios.h>

namespace tiko {

// Draws the road in the terminal: the two lanes as columns, each car a block in its colour (or
// its colour's letter, where colour is off), redrawn in place. Owns the terminal while it lives
// and gives it back as it found it, also while the program is stopped with Ctrl-Z.
class TerminalView {
  public:
    // The smallest terminal the road fits in, header and footer included.
    static constexpr int kMinColumns = 32;
    static constexpr int kMinRows = 12;

    explicit TerminalView(bool colour);
    ~TerminalView();
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    // Draws one frame; false when the terminal could not be written, with errno saying why.
    // A stop asked for since the last frame (Ctrl-Z) happens first.
    bool Draw(std::int64_t frame, const TrafficState& traffic, const CarImageTable& images);
    // True once the user pressed q.
    bool QuitPressed();

    // The screen for a terminal of the given size.
    std::string Screen(int columns, int rows, std::int64_t frame, const TrafficState& traffic,
                       const CarImageTable& images) const;

  private:
    void TakeTerminal();
    void GiveTerminalBack();
    void Stop();

    std::string Road(int rows, std::int64_t frame, const TrafficState& traffic,
                     const CarImageTable& images) const;

    bool colour_;
    termios saved_{};
    bool restoreTerminal_ = false;
    struct sigaction previousStopAction_ {};
};

// Whether the view may use colour: not where NO_COLOR is set or the terminal is dumb.
bool TerminalHasColour();

} // namespace tiko
