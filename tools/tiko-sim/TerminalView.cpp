// SPDX-License-Identifier: MIT
#include "TerminalView.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace tiko {

namespace {

struct Paint {
    int r, g, b;
    char letter; // what stands for the colour where there is none
};

// The body colours of the seven sprite cells, and the templates' own blue and cyan.
constexpr Paint kCellPaints[] = {{255, 0, 0, 'R'},    {255, 255, 0, 'Y'}, {0, 255, 0, 'G'},
                                 {0, 255, 255, 'C'},  {0, 0, 255, 'B'},   {255, 0, 255, 'M'},
                                 {222, 222, 222, 'W'}};
constexpr Paint kNorthTemplate{0, 0, 255, 'b'};
constexpr Paint kSouthTemplate{0, 255, 255, 'c'};
constexpr Paint kEdge{255, 128, 0, '|'};
constexpr Paint kCentre{255, 255, 255, ':'};

// The stretch of road shown, in twips. It reaches one car height past 7080, so that a car whose
// top is at 7080 still fits in with its lower edge.
constexpr float kRoadTop = -480;
constexpr float kRoadBottom = 7080 + kCarHeightTwips;
constexpr int kLaneColumns = 3;
constexpr const char* kReset = "\x1b[0m";
constexpr const char* kClearToLineEnd = "\x1b[K";

// A car with a cell takes that cell's paint, clamped so that a negative cell reads the first entry
// and one too high the last; kCellPaints needs kColourCells entries for this. A car without a cell
// takes its lane's template paint.
const Paint& CarPaint(Lane lane, const CarRecord& car) {
    if (car.cell) {
        return kCellPaints[std::clamp(*car.cell, 0, kColourCells - 1)];
    }
    return lane == Lane::North ? kNorthTemplate : kSouthTemplate;
}

// For one lane, the paint of the car covering each row, if any.
std::vector<const Paint*> LaneRows(Lane lane, const CarImageTable& images, int rows) {
    // The pointers lead to the constants above, which live as long as the program, so the result
    // stays valid after the car records change. Where two cars cover a row, the one visited later
    // wins.
    std::vector<const Paint*> cover(static_cast<std::size_t>(rows), nullptr);
    const float twipsPerRow = (kRoadBottom - kRoadTop) / static_cast<float>(rows);
    images.ForEachCar(lane, [&](std::int64_t, const CarRecord& car) {
        if (!car.visible) {
            return;
        }
        // Both rows count as covered, so even a car shorter than a row gets one. A top of -480
        // gives row 0; a top of 7080 puts the lower edge at the end of the road, which works out
        // as row number rows, and the loop's bounds cut that back to rows - 1.
        const int firstRow = static_cast<int>((car.top - kRoadTop) / twipsPerRow);
        const int lastRow = static_cast<int>((car.top + kCarHeightTwips - kRoadTop) / twipsPerRow);
        for (int row = std::max(firstRow, 0); row <= std::min(lastRow, rows - 1); ++row) {
            cover[static_cast<std::size_t>(row)] = &CarPaint(lane, car);
        }
    });
    return cover;
}

// Shared by all views, because a signal handler is handed no object. The handler does nothing but
// set it; the terminal work waits for the next Draw, since stdio calls are not allowed in a
// handler.
std::atomic<bool> stopRequested{false};

void AskToStop(int) {
    stopRequested = true;
}

} // namespace

// An empty NO_COLOR counts as not set, and a missing TERM does not turn colour off.
bool TerminalHasColour() {
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    return !(noColour && *noColour) && !(term && std::strcmp(term, "dumb") == 0);
}

TerminalView::TerminalView(bool colour) : colour_(colour) {
    // Ctrl-Z is answered between two frames, where the terminal can be given back first.
    struct sigaction askToStop {};
    askToStop.sa_handler = AskToStop;
    sigemptyset(&askToStop.sa_mask);
    sigaction(SIGTSTP, &askToStop, &previousStopAction_);
    TakeTerminal();
}

// The terminal is given back while Ctrl-Z still only sets the flag. With the old action restored
// first, a stop in between could leave the shell on the alternate screen without a cursor.
TerminalView::~TerminalView() {
    GiveTerminalBack();
    sigaction(SIGTSTP, &previousStopAction_, nullptr);
}

// The terminal's modes are read afresh each time: the shell may have changed them while the
// program was stopped.
void TerminalView::TakeTerminal() {
    // Cleared first, so that when standard input is no terminal GiveTerminalBack does not apply
    // modes that were never read or are out of date.
    restoreTerminal_ = false;
    if (tcgetattr(STDIN_FILENO, &saved_) == 0) {
        termios raw = saved_;
        // Without ICANON a key arrives without Enter, and without ECHO it does not show up in the
        // picture. ISIG is left alone, so Ctrl-C and Ctrl-Z still arrive as signals.
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        // With both at zero a read returns at once even when no key is waiting, so the simulation
        // is not held up.
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        restoreTerminal_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
    }
    // Switches to the alternate screen and hides the cursor; GiveTerminalBack undoes both in the
    // opposite order.
    std::fputs("\x1b[?1049h\x1b[?25l", stdout);
    std::fflush(stdout);
}

void TerminalView::GiveTerminalBack() {
    std::fputs(colour_ ? "\x1b[0m\x1b[?25h\x1b[?1049l" : "\x1b[?25h\x1b[?1049l", stdout);
    std::fflush(stdout);
    if (restoreTerminal_) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
}

// Stops as Ctrl-Z would, with the terminal given back, and takes it again when continued.
void TerminalView::Stop() {
    GiveTerminalBack();
    // SIGTSTP would only set the flag again, as this view handles it; SIGSTOP cannot be caught.
    // The call returns once the program is continued, and only then is the terminal taken again.
    raise(SIGSTOP);
    TakeTerminal();
}

// Reads all waiting keys without blocking and drops those that are not q. The q itself is used up
// too, so the caller has to act on the first true. End of input reads zero bytes and ends the
// loop.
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

bool TerminalView::Draw(std::int64_t frame, const TrafficState& traffic,
                        const CarImageTable& images) {
    // Taking and clearing the flag in one step turns several Ctrl-Z presses between two frames
    // into a single stop, and loses none that comes in later.
    if (stopRequested.exchange(false)) {
        Stop();
    }
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) {
        size.ws_col = 80;
        size.ws_row = 24;
    }
    const std::string screen = Screen(size.ws_col, size.ws_row, frame, traffic, images);
    return std::fwrite(screen.data(), 1, screen.size(), stdout) == screen.size() &&
           std::fflush(stdout) == 0;
}

// A terminal too small for the road gets a line that says so instead of a wrapped road; the
// size is read at every frame, so growing the terminal brings the road back.
std::string TerminalView::Screen(int columns, int rows, std::int64_t frame,
                                 const TrafficState& traffic, const CarImageTable& images) const {
    // The cursor goes home without the screen being cleared, so each frame overwrites the last one
    // without flicker.
    std::string out = "\x1b[H";
    if (columns < kMinColumns || rows < kMinRows) {
        const QString message =
            QCoreApplication::translate("tiko::TerminalView",
                                        "Make the terminal at least %1 x %2 to see the road.")
                .arg(kMinColumns)
                .arg(kMinRows);
        // Wrapped at the pane's width, so that a narrow pane shows the message from its start.
        QStringList lines{QString()};
        for (const QString& word : message.split(' ', Qt::SkipEmptyParts)) {
            const QString joined = lines.back().isEmpty() ? word : lines.back() + ' ' + word;
            // At 10 columns "Make the" fits with 8 characters, but "Make the terminal" has 17, so
            // "terminal" starts a new line. An empty line takes any word, cut to the width, so a
            // long word cannot leave a blank line.
            if (joined.size() <= columns || lines.back().isEmpty()) {
                lines.back() = joined.left(std::max(columns, 1));
            } else {
                lines.append(word.left(std::max(columns, 1)));
            }
        }
        out += lines.mid(0, std::max(rows, 1)).join("\r\n").toStdString();
        out += "\x1b[J";
        return out;
    }
    // The header and the footer take one row each: 24 rows leave 22 for the road. The smallest
    // terminal leaves 10, so LaneRows does not divide by zero.
    out += Road(rows - 2, frame, traffic, images);
    return out;
}

std::string TerminalView::Road(int rows, std::int64_t frame, const TrafficState& traffic,
                               const CarImageTable& images) const {
    const auto north = LaneRows(Lane::North, images, rows);
    const auto south = LaneRows(Lane::South, images, rows);
    const auto paint = [this](std::string& out, const Paint& with) {
        if (colour_) {
            out += "\x1b[38;2;";
            out += std::to_string(with.r);
            out += ';';
            out += std::to_string(with.g);
            out += ';';
            out += std::to_string(with.b);
            out += 'm';
        }
    };
    const auto mark = [&](std::string& out, const Paint& with, const char* block) {
        paint(out, with);
        out += colour_ ? block : std::string(1, with.letter);
    };
    // An empty stretch is as wide as a car, which keeps everything to its right in the same
    // column.
    const auto car = [&](std::string& out, const Paint* with) {
        if (!with) {
            out.append(kLaneColumns, ' ');
            return;
        }
        paint(out, *with);
        for (int i = 0; i < kLaneColumns; ++i) {
            out += colour_ ? "\u2588" : std::string(1, with->letter);
        }
    };
    const char* reset = colour_ ? kReset : "";
    std::string out = reset;
    out += QCoreApplication::translate("tiko::TerminalView", "Tiko  frame %1  q quits")
               .arg(frame)
               .toStdString();
    out += kClearToLineEnd;
    out += "\r\n";
    // Each row comes to 15 columns: two edges, a space, three for the car, a space, the centre
    // line, a space, three for the car, a space and two edges.
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        mark(out, kEdge, "\u2502");
        mark(out, kEdge, "\u2502");
        out += ' ';
        car(out, north[index]);
        out += ' ';
        // Drawing on even rows only makes the centre line dashed.
        if (row % 2 == 0) {
            mark(out, kCentre, "\u2502");
        } else {
            out += ' ';
        }
        out += ' ';
        car(out, south[index]);
        out += ' ';
        mark(out, kEdge, "\u2502");
        mark(out, kEdge, "\u2502");
        out += kClearToLineEnd;
        out += "\r\n";
    }
    const auto onRoad = [&traffic](Lane lane) {
        // Both ends count: First 5 and Last 9 make 5 cars, and a lane is empty when Last is First
        // - 1.
        return static_cast<qint64>(traffic[lane].Last - traffic[lane].First + 1);
    };
    // Without the reset the footer would take on the colour of the last edge. No line break
    // follows the footer, as one on the bottom row would scroll the picture up.
    out += reset;
    out += QCoreApplication::translate("tiko::TerminalView", "cars: left %1, right %2")
               .arg(onRoad(Lane::North))
               .arg(onRoad(Lane::South))
               .toStdString();
    out += kClearToLineEnd;
    return out;
}

} // namespace tiko
