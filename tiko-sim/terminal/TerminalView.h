// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/run/FrameWatcher.h"
#include "tiko-sim/terminal/SignalFlag.h"

#include <cstdio>
#include <termios.h>

namespace tiko {

// The road in the terminal the output goes to, redrawn in place at every frame: owns the terminal
// while it lives (its own screen, no echo, no cursor, keys read from standard input as pressed)
// and gives it back as it found it, also while the program is stopped with Ctrl-Z.
class TerminalView final : public FrameWatcher {
  public:
    TerminalView(bool colour, std::FILE* out);
    ~TerminalView() override;
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    // Draws the frame, and ends the run once the user has pressed q. A stop asked for since the
    // last frame (Ctrl-Z) happens first.
    Watched Watch(const Frame& frame) override;

  private:
    // False when the terminal could not be written, with errno saying why.
    bool Draw(const Frame& frame);
    bool QuitPressed();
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
