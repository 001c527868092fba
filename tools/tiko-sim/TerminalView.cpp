#include "TerminalView.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace tiko {

namespace {

struct Rgb {
    int r, g, b;
};

// The body colours of the seven sprite cells, and the templates' own blue and cyan.
constexpr Rgb kCellColours[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},    {0, 255, 255},
                                {0, 0, 255}, {255, 0, 255}, {222, 222, 222}};
constexpr Rgb kEdge{255, 128, 0};
constexpr Rgb kCentre{255, 255, 255};

constexpr float kRoadTop = -480;
constexpr float kRoadBottom = 7080 + kCarHeightTwips;
constexpr int kLaneColumns = 3;

std::string Colour(Rgb colour) {
    return "\x1b[38;2;" + std::to_string(colour.r) + ";" + std::to_string(colour.g) + ";" +
           std::to_string(colour.b) + "m";
}

Rgb CarColour(Lane lane, const CarRecord& car) {
    if (car.cell) {
        return kCellColours[std::clamp(*car.cell, 0, 6)];
    }
    return lane == Lane::North ? Rgb{0, 0, 255} : Rgb{0, 255, 255};
}

// For one lane, the colour of the car covering each row, if any.
std::vector<std::optional<Rgb>> LaneRows(Lane lane, const CarImageTable& images, int rows) {
    std::vector<std::optional<Rgb>> cover(static_cast<std::size_t>(rows));
    const float twipsPerRow = (kRoadBottom - kRoadTop) / static_cast<float>(rows);
    for (const auto& [index, car] : images.ElementsOf(lane)) {
        if (!car.visible) {
            continue;
        }
        const int firstRow = static_cast<int>((car.top - kRoadTop) / twipsPerRow);
        const int lastRow = static_cast<int>((car.top + kCarHeightTwips - kRoadTop) / twipsPerRow);
        for (int row = std::max(firstRow, 0); row <= std::min(lastRow, rows - 1); ++row) {
            cover[static_cast<std::size_t>(row)] = CarColour(lane, car);
        }
    }
    return cover;
}

int TerminalRows() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 4) {
        return size.ws_row;
    }
    return 24;
}

} // namespace

TerminalView::TerminalView() {
    if (tcgetattr(STDIN_FILENO, &saved_) == 0) {
        termios raw = saved_;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        restoreTerminal_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
    }
    std::fputs("\x1b[?1049h\x1b[?25l", stdout);
    std::fflush(stdout);
}

TerminalView::~TerminalView() {
    std::fputs("\x1b[0m\x1b[?25h\x1b[?1049l", stdout);
    std::fflush(stdout);
    if (restoreTerminal_) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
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

void TerminalView::Draw(std::int64_t frame, const TrafficState& traffic,
                        const CarImageTable& images) {
    const std::string screen = Frame(TerminalRows() - 2, frame, traffic, images);
    std::fwrite(screen.data(), 1, screen.size(), stdout);
    std::fflush(stdout);
}

std::string TerminalView::Frame(int rows, std::int64_t frame, const TrafficState& traffic,
                                const CarImageTable& images) const {
    const auto north = LaneRows(Lane::North, images, rows);
    const auto south = LaneRows(Lane::South, images, rows);
    std::string carBlock;
    for (int i = 0; i < kLaneColumns; ++i) {
        carBlock += "\u2588";
    }
    const std::string gap(kLaneColumns, ' ');
    std::string out = "\x1b[H\x1b[0mTiko  frame " + std::to_string(frame) + "  q quits\x1b[K\r\n";
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        out += Colour(kEdge) + "\u2502\u2502 ";
        out += north[index] ? Colour(*north[index]) + carBlock : gap;
        out += " " + Colour(kCentre) + (row % 2 == 0 ? "\u2502" : " ") + " ";
        out += south[index] ? Colour(*south[index]) + carBlock : gap;
        out += " " + Colour(kEdge) + "\u2502\u2502\x1b[K\r\n";
    }
    const auto onRoad = [&traffic](Lane lane) {
        return static_cast<std::int64_t>(traffic[lane].Last - traffic[lane].First + 1);
    };
    out += "\x1b[0mcars: left " + std::to_string(onRoad(Lane::North)) + ", right " +
           std::to_string(onRoad(Lane::South)) + "\x1b[K";
    return out;
}

} // namespace tiko
