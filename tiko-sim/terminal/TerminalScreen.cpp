// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/TerminalScreen.h"

#include "picture/Colours.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace tiko {

namespace {

struct Paint {
    Rgb colour;
    char letter; // what stands for the colour where there is none
};

// The car colours, and the letters that stand for them without colour.
constexpr Paint kCellPaints[kColourCells] = {
    {kCellColours[0], 'R'}, {kCellColours[1], 'Y'}, {kCellColours[2], 'G'}, {kCellColours[3], 'C'},
    {kCellColours[4], 'B'}, {kCellColours[5], 'M'}, {kCellColours[6], 'W'}};
constexpr PerLane<Paint> kTemplatePaints{{kTemplateColours.north, 'b'},
                                         {kTemplateColours.south, 'c'}};
constexpr Paint kEdge{kEdgeLineColour, '|'};
constexpr Paint kCentre{kCentreLineColour, ':'};

// The rows span the road from where south cars enter to the bottom of a north car at its entry.
constexpr float kRoadTop = kSouthGeometry.entryTop;
constexpr float kRoadBottom = kNorthGeometry.entryTop + kCarHeightTwips;
constexpr int kLaneColumns = 3;
constexpr const char* kReset = "\x1b[0m";
constexpr const char* kClearToLineEnd = "\x1b[K";

const Paint& CarPaint(Lane lane, const CarRecord& car) {
    if (car.cell) {
        return kCellPaints[std::clamp(*car.cell, 0, kColourCells - 1)];
    }
    return kTemplatePaints[lane];
}

// For one lane, the paint of the car covering each row, if any.
std::vector<const Paint*> LaneRows(Lane lane, const CarImageTable& images, int rows) {
    std::vector<const Paint*> cover(static_cast<std::size_t>(rows), nullptr);
    const float twipsPerRow = (kRoadBottom - kRoadTop) / static_cast<float>(rows);
    images.ForEachCar(lane, [&](std::int64_t, const CarRecord& car) {
        if (!car.visible) {
            return;
        }
        const int firstRow = static_cast<int>((car.top - kRoadTop) / twipsPerRow);
        const int lastRow = static_cast<int>((car.top + kCarHeightTwips - kRoadTop) / twipsPerRow);
        for (int row = std::max(firstRow, 0); row <= std::min(lastRow, rows - 1); ++row) {
            cover[static_cast<std::size_t>(row)] = &CarPaint(lane, car);
        }
    });
    return cover;
}

// Draws marks in their colours, or as their letters where there is no colour.
class Brush {
  public:
    explicit Brush(bool colour) : colour_(colour) {}

    void Mark(std::string& out, const Paint& with, const char* block) const {
        Dip(out, with);
        out += colour_ ? block : std::string(1, with.letter);
    }

    void Car(std::string& out, const Paint* with) const {
        if (!with) {
            out.append(kLaneColumns, ' ');
            return;
        }
        Dip(out, *with);
        for (int i = 0; i < kLaneColumns; ++i) {
            out += colour_ ? "\u2588" : std::string(1, with->letter);
        }
    }

    const char* Reset() const { return colour_ ? kReset : ""; }

  private:
    void Dip(std::string& out, const Paint& with) const {
        if (colour_) {
            out += "\x1b[38;2;";
            out += std::to_string(with.colour.red);
            out += ';';
            out += std::to_string(with.colour.green);
            out += ';';
            out += std::to_string(with.colour.blue);
            out += 'm';
        }
    }

    bool colour_;
};

std::string RoadRow(const Brush& brush, int row, const Paint* north, const Paint* south) {
    std::string out;
    brush.Mark(out, kEdge, "\u2502");
    brush.Mark(out, kEdge, "\u2502");
    out += ' ';
    brush.Car(out, north);
    out += ' ';
    if (row % 2 == 0) {
        brush.Mark(out, kCentre, "\u2502");
    } else {
        out += ' ';
    }
    out += ' ';
    brush.Car(out, south);
    out += ' ';
    brush.Mark(out, kEdge, "\u2502");
    brush.Mark(out, kEdge, "\u2502");
    return out;
}

// The message for a terminal too small for the road, wrapped at its width, so that a narrow
// pane shows the message from its start.
std::string TooSmall(int columns, int rows) {
    const QString message =
        QCoreApplication::translate("tiko::TerminalView",
                                    "Make the terminal at least %1 x %2 to see the road.")
            .arg(kMinTerminalColumns)
            .arg(kMinTerminalRows);
    QStringList lines{QString()};
    for (const QString& word : message.split(' ', Qt::SkipEmptyParts)) {
        const QString joined = lines.back().isEmpty() ? word : lines.back() + ' ' + word;
        if (joined.size() <= columns || lines.back().isEmpty()) {
            lines.back() = joined.left(std::max(columns, 1));
        } else {
            lines.append(word.left(std::max(columns, 1)));
        }
    }
    return lines.mid(0, std::max(rows, 1)).join("\r\n").toStdString();
}

} // namespace

std::vector<std::string> RoadLines(int rows, bool colour, std::int64_t frame,
                                   const TrafficState& traffic, const CarImageTable& images) {
    const Brush brush(colour);
    const auto north = LaneRows(Lane::North, images, rows);
    const auto south = LaneRows(Lane::South, images, rows);
    std::vector<std::string> lines;
    lines.push_back(brush.Reset() +
                    QCoreApplication::translate("tiko::TerminalView", "Tiko  frame %1  q quits")
                        .arg(frame)
                        .toStdString());
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        lines.push_back(RoadRow(brush, row, north[index], south[index]));
    }
    lines.push_back(brush.Reset() +
                    QCoreApplication::translate("tiko::TerminalView", "cars: left %1, right %2")
                        .arg(traffic[Lane::North].CarsOnRoad())
                        .arg(traffic[Lane::South].CarsOnRoad())
                        .toStdString());
    return lines;
}

std::string TerminalScreen(int columns, int rows, bool colour, std::int64_t frame,
                           const TrafficState& traffic, const CarImageTable& images) {
    std::string out = "\x1b[H";
    if (columns < kMinTerminalColumns || rows < kMinTerminalRows) {
        out += TooSmall(columns, rows);
        out += "\x1b[J";
        return out;
    }
    const auto lines = RoadLines(rows - 2, colour, frame, traffic, images);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        out += line > 0 ? "\r\n" : "";
        out += lines[line];
        out += kClearToLineEnd;
    }
    return out;
}

} // namespace tiko
