// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/TerminalView.h"

#include "tiko-sim/terminal/TerminalScreen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tiko {

bool TerminalHasColour() {
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    return !(noColour && *noColour) && !(term && std::strcmp(term, "dumb") == 0);
}

TerminalView::TerminalView(bool colour, std::FILE* out) : colour_(colour), out_(out) {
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
    std::fputs(colour_ ? "\x1b[0m\x1b[?25h\x1b[?1049l" : "\x1b[?25h\x1b[?1049l", out_);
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

bool TerminalView::QuitPressed() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    char key = 0;
    while (poll(&input, 1, 0) > 0 && read(STDIN_FILENO, &key, 1) == 1) {
        if (key == 'q' || key == 'Q') {
            return true;
        }
    }
    return false;
}

Watched TerminalView::Watch(const Frame& frame) {
    if (!Draw(frame)) {
        return Watched::Failed;
    }
    return QuitPressed() ? Watched::End : Watched::GoOn;
}

// The size is read at every frame, so growing a terminal that was too small brings the road
// back.
bool TerminalView::Draw(const Frame& frame) {
    if (stopAsked_.Take()) {
        Stop();
    }
    winsize size{};
    if (ioctl(fileno(out_), TIOCGWINSZ, &size) != 0) {
        size.ws_col = 80;
        size.ws_row = 24;
    }
    const std::string screen = TerminalScreen(size.ws_col, size.ws_row, colour_, frame.number,
                                              frame.traffic, frame.images);
    return std::fwrite(screen.data(), 1, screen.size(), out_) == screen.size() &&
           std::fflush(out_) == 0;
}

} // namespace tiko
