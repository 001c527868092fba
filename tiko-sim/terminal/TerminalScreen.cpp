// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/TerminalScreen.h"

#include "tiko-sim/terminal/FittedText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::TerminalView)
};

// Builds the text of one terminal frame as a string and leaves the writing to the caller.
// TerminalScreen checks the size and has RoadLines make the header, the road rows and the footer.
// For the road, LaneRows first works out which car covers each row, then RoadRow sets the two
// lanes side by side through a Brush. A colour stays on until the next one is set, so the header
// and footer start with a reset. Nothing is kept between calls.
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
// The xterm palette's cube steps, and where its greys start and how far apart they are.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr int kFirstGrey = 8;
constexpr int kGreyStep = 10;

// A cell out of range is clamped to the nearest end of the table, so -1 takes the first paint and
// 9 the last. A car without a cell takes its lane's template paint.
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
        // Both ends are cut to whole rows and both rows count as covered: a car from 2.4 to 4.1
        // rows below the road's top fills rows 2, 3 and 4.
        const int firstRow = static_cast<int>((car.top - kRoadTop) / twipsPerRow);
        const int lastRow = static_cast<int>((car.top + kCarHeightTwips - kRoadTop) / twipsPerRow);
        // The bounds keep a car that is partly off the road inside the table. Where two cars share
        // a row, the one visited last shows.
        for (int row = std::max(firstRow, 0); row <= std::min(lastRow, rows - 1); ++row) {
            cover[static_cast<std::size_t>(row)] = &CarPaint(lane, car);
        }
    });
    return cover;
}

int NearestCubeStep(int channel) {
    const auto nearest =
        std::min_element(kCubeLevels.begin(), kCubeLevels.end(), [&](int a, int b) {
            return std::abs(a - channel) < std::abs(b - channel);
        });
    return static_cast<int>(nearest - kCubeLevels.begin());
}

// Draws marks in their colours, or as their letters where there is no colour.
class Brush {
  public:
    explicit Brush(ColourDepth colours) : colours_(colours) {}

    bool Coloured() const { return colours_ != ColourDepth::None; }

    void Mark(std::string& out, const Paint& with, const char* block) const {
        Ink(out, 38, with.colour);
        out += Coloured() ? block : std::string(1, with.letter);
    }

    void Car(std::string& out, const Paint* with) const {
        if (!with) {
            out.append(kLaneColumns, ' ');
            return;
        }
        Ink(out, 38, with->colour);
        for (int i = 0; i < kLaneColumns; ++i) {
            out += Coloured() ? "\u2588" : std::string(1, with->letter);
        }
    }

    // The road's own black under what follows, as the window paints it, so that its white and
    // yellow read on a light terminal too.
    void Road(std::string& out) const { Ink(out, 48, kRoadColour); }
    const char* Reset() const { return Coloured() ? kReset : ""; }
    // The chosen slider's mark: reversed where there is colour, else in brackets.
    std::string Chosen(const QString& item) const {
        // Appended rather than added up: GCC 12 warns of a false overlap in `"..." + string`.
        std::string marked = Coloured() ? "\x1b[7m " : "[";
        marked += item.toStdString();
        marked += Coloured() ? " \x1b[27m" : "]";
        return marked;
    }

  private:
    // `layer` is 38 for the text's colour, 48 for the background's.
    void Ink(std::string& out, int layer, Rgb colour) const {
        if (colours_ == ColourDepth::TrueColour) {
            out += "\x1b[" + std::to_string(layer) + ";2;" + std::to_string(colour.red) + ';' +
                   std::to_string(colour.green) + ';' + std::to_string(colour.blue) + 'm';
        } else if (colours_ == ColourDepth::Palette) {
            out += "\x1b[" + std::to_string(layer) + ";5;" + std::to_string(PaletteIndex(colour)) +
                   'm';
        }
    }

    ColourDepth colours_;
};

std::string RoadRow(const Brush& brush, int row, const Paint* north, const Paint* south) {
    std::string out;
    brush.Road(out);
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
    return out + brush.Reset();
}

// The first line of the header; where the terminal is narrow, what to quit with goes first, then
// how to see the keys.
QString TitleLine(int columns, const ViewState& state) {
    std::vector<LinePiece> pieces = {{QStringLiteral("Tiko"), 5},
                                     {Text::tr("frame %1").arg(state.frame), 4}};
    if (state.paused) {
        pieces.push_back({Text::tr("paused"), 6});
    }
    pieces.push_back({Text::tr("? keys"), 3});
    pieces.push_back({Text::tr("q quits"), 2});
    return FittedText(pieces, QStringLiteral("  "), columns);
}

// The positions, one item a slider, as many to a line as fit. Each item takes its text's width
// and two columns: the chosen one's marks, the others' spaces.
std::vector<std::string> PositionLines(int columns, const Brush& brush, const ViewState& state) {
    std::vector<std::string> lines{brush.Reset()};
    int width = 0;
    for (const SliderRecord& record : kSliders) {
        const QString item = QStringLiteral("%1 %2")
                                 .arg(SliderText(record.Name()))
                                 .arg(state.positions.Position(record.slider));
        const int itemWidth = static_cast<int>(item.size()) + 2;
        if (width > 0 && width + itemWidth > columns) {
            lines.push_back(brush.Reset());
            width = 0;
        }
        const QString shown = item.left(std::max(columns - 2, 1));
        lines.back() +=
            record.slider == state.chosen ? brush.Chosen(shown) : (' ' + shown + ' ').toStdString();
        width += itemWidth;
    }
    return lines;
}

// The message for a terminal too small for the road, wrapped at its width, so that a narrow
// pane shows the message from its start.
std::string TooSmall(int columns, int rows) {
    const QString message =
        QCoreApplication::translate("tiko::TerminalView",
                                    "Make the terminal at least %1 x %2 to see the road.")
            .arg(kMinTerminalColumns)
            .arg(kMinTerminalRows);
    // Words join the last line while they fit, and a word wider than the terminal is cut. In
    // English at 10 columns this gives "Make the", "terminal", "at least", "32 x 12 to", "see the"
    // and "road.".
    QStringList lines{QString()};
    for (const QString& word : message.split(' ', Qt::SkipEmptyParts)) {
        const QString joined = lines.back().isEmpty() ? word : lines.back() + ' ' + word;
        if (joined.size() <= columns || lines.back().isEmpty()) {
            lines.back() = joined.left(std::max(columns, 1));
        } else {
            lines.append(word.left(std::max(columns, 1)));
        }
    }
    // Lines beyond the terminal's height are dropped from the end, so that they cannot scroll the
    // start away.
    return lines.mid(0, std::max(rows, 1)).join("\r\n").toStdString();
}

std::string CarsLine(const Brush& brush, const TrafficState& traffic) {
    return brush.Reset() +
           QCoreApplication::translate("tiko::TerminalView", "cars: left %1, right %2")
               .arg(traffic[Lane::North].CarsOnRoad())
               .arg(traffic[Lane::South].CarsOnRoad())
               .toStdString();
}

} // namespace

int PaletteIndex(Rgb colour) {
    const int red = NearestCubeStep(colour.red);
    const int green = NearestCubeStep(colour.green);
    const int blue = NearestCubeStep(colour.blue);
    const int cube = 16 + 36 * red + 6 * green + blue;
    const Rgb cubeColour{kCubeLevels[static_cast<std::size_t>(red)],
                         kCubeLevels[static_cast<std::size_t>(green)],
                         kCubeLevels[static_cast<std::size_t>(blue)]};
    const int mean = (colour.red + colour.green + colour.blue) / 3;
    const int grey = std::clamp((mean - kFirstGrey + kGreyStep / 2) / kGreyStep, 0, 23);
    const int level = kFirstGrey + kGreyStep * grey;
    return SquaredDistance(colour, {level, level, level}) < SquaredDistance(colour, cubeColour)
               ? 232 + grey
               : cube;
}

std::vector<std::string> HeaderLines(int columns, ColourDepth colours, const ViewState& state) {
    const Brush brush(colours);
    std::vector<std::string> lines{brush.Reset() + TitleLine(columns, state).toStdString()};
    for (std::string& line : PositionLines(columns, brush, state)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> RoadRows(int rows, ColourDepth colours, const CarImageTable& images) {
    const Brush brush(colours);
    const auto north = LaneRows(Lane::North, images, rows);
    const auto south = LaneRows(Lane::South, images, rows);
    std::vector<std::string> lines;
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        lines.push_back(RoadRow(brush, row, north[index], south[index]));
    }
    return lines;
}

std::vector<std::string> KeyLines(int columns) {
    const std::pair<QString, QString> keys[] = {
        {Text::tr("space"), Text::tr("pause, or go on")},
        {QStringLiteral("."), Text::tr("one frame on, then paused")},
        {QStringLiteral("Tab \u2193"), Text::tr("the next slider; 1 to 5 choose one")},
        {QStringLiteral("\u2191"), Text::tr("the slider before")},
        {QStringLiteral("+ \u2192"), Text::tr("its position up one")},
        {QStringLiteral("- \u2190"), Text::tr("its position down one")},
        {QStringLiteral("?"), Text::tr("these keys, or the road again")},
        {QStringLiteral("q"), Text::tr("quit")},
    };
    qsizetype keyWidth = 0;
    for (const auto& [key, does] : keys) {
        keyWidth = std::max(keyWidth, key.size());
    }
    std::vector<std::string> lines;
    for (const auto& [key, does] : keys) {
        lines.push_back((key.leftJustified(keyWidth + 2) + does).left(columns).toStdString());
    }
    for (const SliderRecord& record : kSliders) {
        const QString ends = Text::tr("%1: %2 %3 to %4 %5")
                                 .arg(SliderText(record.Name()))
                                 .arg(record.minimum)
                                 .arg(SliderText(record.lowEnd))
                                 .arg(record.maximum)
                                 .arg(SliderText(record.highEnd));
        lines.push_back(ends.left(columns).toStdString());
    }
    return lines;
}

std::string TerminalScreen(int columns, int rows, ColourDepth colours, const ViewState& state,
                           const TrafficState& traffic, const CarImageTable& images) {
    std::string out = "\x1b[H";
    if (columns < kMinTerminalColumns || rows < kMinTerminalRows) {
        out += TooSmall(columns, rows);
        out += "\x1b[J";
        return out;
    }
    std::vector<std::string> lines = HeaderLines(columns, colours, state);
    const int roadRows = std::max(rows - static_cast<int>(lines.size()) - 1, 1);
    std::vector<std::string> middle =
        state.keysShown ? KeyLines(columns) : RoadRows(roadRows, colours, images);
    middle.resize(static_cast<std::size_t>(roadRows));
    lines.insert(lines.end(), middle.begin(), middle.end());
    lines.push_back(CarsLine(Brush(colours), traffic));
    for (std::size_t line = 0; line < lines.size(); ++line) {
        out += line > 0 ? "\r\n" : "";
        out += lines[line];
        out += kClearToLineEnd;
    }
    return out;
}

} // namespace tiko
