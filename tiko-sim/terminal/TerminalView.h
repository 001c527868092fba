// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/run/FrameWatcher.h"
#include "tiko-sim/terminal/SignalFlag.h"
#include "tiko-sim/terminal/TerminalScreen.h"
#include "tiko-sim/terminal/ViewKeys.h"

#include <atomic>
#include <cstdio>
#include <termios.h>

namespace tiko {

// The road in the terminal the output goes to, redrawn in place at every frame: owns the terminal
// while it lives (its own screen, no echo, no cursor, keys read from standard input as pressed)
// and gives it back as it found it, also while the program is stopped with Ctrl-Z. Its keys
// pause the run and step it a frame at a time, and move the five sliders as the options dialog
// does; a pause, and a stop with Ctrl-Z, are no part of the run's clock.
class TerminalView final : public FrameWatcher {
  public:
    // `interrupted` ends a pause, as it ends the run.
    TerminalView(ColourDepth colours, std::FILE* out, const std::atomic<bool>& interrupted);
    ~TerminalView() override;
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    // Draws the frame and answers the keys pressed since the last one; while the run is paused,
    // waits here, answering keys, until it goes on. Ends the run once q is pressed. A stop asked
    // for since the last frame (Ctrl-Z) happens first.
    Watched Watch(const Frame& frame) override;

  private:
    enum class Asked { Nothing, Quit, GoOn };

    Watched WhilePaused(const Frame& frame);
    Asked AnswerKeys(RunControls& controls);
    Asked Answer(const PressedKey& pressed, RunControls& controls);
    // False when the terminal could not be written, with errno saying why.
    bool Draw(const Frame& frame);
    void TakeTerminal();
    void GiveTerminalBack();
    void Stop();

    ColourDepth colours_;
    std::FILE* out_;
    const std::atomic<bool>& interrupted_;
    ViewKeys keys_;
    ViewState state_;
    termios saved_{};
    bool restoreTerminal_ = false;
    SignalFlag stopAsked_{SIGTSTP}; // Ctrl-Z, answered between two frames
};

} // namespace tiko
