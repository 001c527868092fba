// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/TrafficState.h"
#include "tiko-sim/terminal/SignalFlag.h"

#include <cstdio>
#include <termios.h>

namespace tiko {

// The road in the terminal the output goes to, redrawn in place at every frame: owns the terminal
// while it lives (its own screen, no echo, no cursor, keys read from standard input as pressed)
// and gives it back as it found it, also while the program is stopped with Ctrl-Z.
class TerminalView {
  public:
    TerminalView(bool colour, std::FILE* out);
    ~TerminalView();
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    // Draws one frame; false when the terminal could not be written, with errno saying why.
    // A stop asked for since the last frame (Ctrl-Z) happens first.
    bool Draw(std::int64_t frame, const TrafficState& traffic, const CarImageTable& images);
    // True once the user pressed q.
    bool QuitPressed();

  private:
    void TakeTerminal();
    void GiveTerminalBack();
    void Stop();

    bool colour_;
    std::FILE* out_;
    termios saved_{};
    bool restoreTerminal_ = false;
    SignalFlag stopAsked_{SIGTSTP}; // Ctrl-Z, answered between two frames
};

// Whether the view may use colour: not where NO_COLOR is set or the terminal is dumb.
bool TerminalHasColour();

} // namespace tiko
