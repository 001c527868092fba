// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/TerminalView.h"

#include <cstdio>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tiko {

namespace {

// How long a pause waits for a key at a time: the longest a new size, or a signal's end, waits
// to be seen.
constexpr int kPausedWaitMs = 100;

winsize SizeOf(std::FILE* out) {
    winsize size{};
    if (ioctl(fileno(out), TIOCGWINSZ, &size) != 0) {
        size.ws_col = 80;
        size.ws_row = 24;
    }
    return size;
}

// Whatever standard input holds now, at once; empty when nothing was pressed.
std::string KeysPressed(int waitMs) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    std::string bytes;
    char buffer[64];
    while (poll(&input, 1, bytes.empty() ? waitMs : 0) > 0) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace

TerminalView::TerminalView(ColourDepth colours, std::FILE* out,
                           const std::atomic<bool>& interrupted)
    : colours_(colours), out_(out), interrupted_(interrupted) {
    TakeTerminal();
}

TerminalView::~TerminalView() {
    GiveTerminalBack();
}

// The terminal's modes are read afresh each time: the shell may have changed them while the
// program was stopped.
void TerminalView::TakeTerminal() {
    restoreTerminal_ = false;
    if (tcgetattr(STDIN_FILENO, &saved_) == 0) {
        termios raw = saved_;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        restoreTerminal_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
    }
    std::fputs("\x1b[?1049h\x1b[?25l", out_);
    std::fflush(out_);
}

void TerminalView::GiveTerminalBack() {
    std::fputs(colours_ != ColourDepth::None ? "\x1b[0m\x1b[?25h\x1b[?1049l"
                                             : "\x1b[?25h\x1b[?1049l",
               out_);
    std::fflush(out_);
    if (restoreTerminal_) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
}

// Stops as Ctrl-Z would, with the terminal given back, and takes it again when continued.
void TerminalView::Stop() {
    GiveTerminalBack();
    raise(SIGSTOP);
    TakeTerminal();
}

Watched TerminalView::Watch(const Frame& frame) {
    if (stopAsked_.Take()) {
        frame.controls.Pause();
        Stop();
        frame.controls.Resume();
    }
    if (!Draw(frame)) {
        return Watched::Failed;
    }
    const Asked asked = AnswerKeys(frame.controls);
    if (asked == Asked::Quit) {
        return Watched::End;
    }
    return state_.paused ? WhilePaused(frame) : Watched::GoOn;
}

// The run's clock stands still meanwhile. A signal that ends the run ends the pause, and the
// run ends after this frame.
Watched TerminalView::WhilePaused(const Frame& frame) {
    frame.controls.Pause();
    Asked asked = Asked::Nothing;
    winsize drawnAt = SizeOf(out_);
    bool redraw = true;
    while (asked == Asked::Nothing && !interrupted_) {
        if (stopAsked_.Take()) {
            Stop();
            redraw = true;
        }
        const winsize size = SizeOf(out_);
        if (redraw || size.ws_col != drawnAt.ws_col || size.ws_row != drawnAt.ws_row) {
            if (!Draw(frame)) {
                frame.controls.Resume();
                return Watched::Failed;
            }
            drawnAt = size;
        }
        const std::string bytes = KeysPressed(kPausedWaitMs);
        redraw = !bytes.empty();
        for (const PressedKey& pressed : keys_.Read(bytes)) {
            asked = asked == Asked::Nothing ? Answer(pressed, frame.controls) : asked;
        }
    }
    frame.controls.Resume();
    return asked == Asked::Quit ? Watched::End : Watched::GoOn;
}

TerminalView::Asked TerminalView::AnswerKeys(RunControls& controls) {
    for (const PressedKey& pressed : keys_.Read(KeysPressed(0))) {
        if (Answer(pressed, controls) == Asked::Quit) {
            return Asked::Quit;
        }
    }
    return Asked::Nothing;
}

// A key's answer: GoOn where a paused run is to go on, for good or for a frame (still paused).
TerminalView::Asked TerminalView::Answer(const PressedKey& pressed, RunControls& controls) {
    const auto sliders = static_cast<int>(kSliders.size());
    const int chosen = static_cast<int>(state_.chosen);
    switch (pressed.key) {
    case ViewKey::Quit:
        return Asked::Quit;
    case ViewKey::PauseOrGoOn:
        state_.paused = !state_.paused;
        return state_.paused ? Asked::Nothing : Asked::GoOn;
    case ViewKey::Step: // paused, a frame on and paused again; running, paused
        if (state_.paused) {
            return Asked::GoOn;
        }
        state_.paused = true;
        break;
    case ViewKey::ShowKeys:
        state_.keysShown = !state_.keysShown;
        break;
    case ViewKey::NextSlider:
        state_.chosen = static_cast<Slider>((chosen + 1) % sliders);
        break;
    case ViewKey::PreviousSlider:
        state_.chosen = static_cast<Slider>((chosen + sliders - 1) % sliders);
        break;
    case ViewKey::ChooseSlider:
        state_.chosen = static_cast<Slider>(pressed.slider);
        break;
    case ViewKey::Raise:
    case ViewKey::Lower:
        controls.MoveSlider(state_.chosen, controls.Positions().Position(state_.chosen) +
                                               (pressed.key == ViewKey::Raise ? 1 : -1));
        break;
    }
    return Asked::Nothing;
}

// The size is read at every drawing, so growing a terminal that was too small brings the road
// back.
bool TerminalView::Draw(const Frame& frame) {
    const winsize size = SizeOf(out_);
    state_.frame = frame.number;
    state_.positions = frame.controls.Positions();
    const std::string screen =
        TerminalScreen(size.ws_col, size.ws_row, colours_, state_, frame.traffic, frame.images);
    return std::fwrite(screen.data(), 1, screen.size(), out_) == screen.size() &&
           std::fflush(out_) == 0;
}

} // namespace tiko
