// SPDX-License-Identifier: MIT
#pragma once

#include "CarImageTable.h"
#include "TrafficState.h"

#include <csignal>
#include <termios.h>

namespace tiko {

// The road in the terminal, redrawn in place at every frame: owns the terminal while it lives
// (its own screen, no echo, no cursor, keys read as pressed) and gives it back as it found it,
// also while the program is stopped with Ctrl-Z.
class TerminalView {
  public:
    explicit TerminalView(bool colour);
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
    termios saved_{};
    bool restoreTerminal_ = false;
    struct sigaction previousStopAction_ {};
};

// Whether the view may use colour: not where NO_COLOR is set or the terminal is dumb.
bool TerminalHasColour();

} // namespace tiko
