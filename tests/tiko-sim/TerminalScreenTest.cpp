// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/TerminalScreen.h"

#include "tests/support/HandBuiltTraffic.h"
#include "tests/support/InEachLanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

// A road of ten rows: each row stands for 807 twips, from the south entry (-480) to the bottom of
// a north car at its entry (7080 + 510), so a car placed in the middle of a row covers only it.
constexpr int kRows = 10;

class TerminalScreenTest : public ::testing::Test {
  protected:
    // Admits a visible car by hand at the given top, showing the given sprite cell.
    void Place(Lane lane, float top, std::optional<int> cell, bool visible = true) {
        AdmitByHand(traffic, images, lane, {top, std::nullopt, cell, visible});
    }

    std::vector<std::string> Rows(ColourDepth colours = ColourDepth::None) const {
        return RoadRows(kRows, colours, images);
    }

    TrafficState traffic;
    CarImageTable images;
    ViewState state = [] {
        ViewState at42;
        at42.frame = 42;
        return at42;
    }();
};

// What a line shows on the terminal: its characters without the codes that colour them.
QString Shown(const std::string& line) {
    static const QRegularExpression codes(QStringLiteral("\x1b\\[[0-9;]*[A-Za-z]"));
    return QString::fromStdString(line).remove(codes);
}

// Without colour each car is three letters of its colour in its own lane's column: the left lane
// (north, cars driving up) left of the centre line, the right lane (south) right of it.
TEST_F(TerminalScreenTest, drawsACarInEachLaneInItsOwnColumnAtItsPlace) {
    Place(Lane::North, 500, 0);  // red, in row 1
    Place(Lane::South, 4500, 2); // green, in row 6
    const std::vector<std::string> expected = {
        "||     :     ||", "|| RRR       ||", "||     :     ||", "||           ||",
        "||     :     ||", "||           ||", "||     : GGG ||", "||           ||",
        "||     :     ||", "||           ||",
    };
    EXPECT_EQ(Rows(), expected);
}

// New cars show at the ends they enter from: a north car at the bottom, a south car at the top. A
// car between two rows covers both; a car with no cell yet shows its template's colour as a small
// letter; an invisible car is not drawn.
TEST_F(TerminalScreenTest, drawsCarsAtTheEntriesAcrossRowsAndNeverInvisibleOnes) {
    Place(Lane::North, 7080, 6);            // white, at its entry: the last row
    Place(Lane::North, 3400, std::nullopt); // the north template's blue, rows 4 and 5
    Place(Lane::North, 5300, 5);            // magenta, row 7
    Place(Lane::South, -480, 3);            // cyan, at its entry: the first row
    Place(Lane::South, 2000, 1, false);     // yellow, not shown
    const std::vector<std::string> expected = {
        "||     : CCC ||", "||           ||", "||     :     ||", "||           ||",
        "|| bbb :     ||", "|| bbb       ||", "||     :     ||", "|| MMM       ||",
        "||     :     ||", "|| WWW       ||",
    };
    EXPECT_EQ(Rows(), expected);
}

// In colour the road is painted on its own black, as the window paints it, so that the white
// centre line and the white and yellow cars read on a light terminal too: the edges orange, the
// centre line white, each car a block in its body colour, and the colours reset at the row's
// end, before the rest of the line is cleared. In 24-bit colour they are the cars' own; where
// the terminal does not say it takes those, the palette's nearest.
TEST_F(TerminalScreenTest, paintsTheRoadOnItsOwnBlackInTheColoursTheTerminalTakes) {
    Place(Lane::North, 500, 4);  // blue
    Place(Lane::South, 4500, 5); // magenta
    const std::string block = "\u2588\u2588\u2588";
    const struct {
        ColourDepth colours;
        const char* black;
        const char* orange;
        const char* white;
        const char* blue;
        const char* magenta;
    } cases[] = {
        {ColourDepth::TrueColour, "\x1b[48;2;0;0;0m", "\x1b[38;2;255;128;0m",
         "\x1b[38;2;255;255;255m", "\x1b[38;2;0;0;255m", "\x1b[38;2;255;0;255m"},
        {ColourDepth::Palette, "\x1b[48;5;16m", "\x1b[38;5;208m", "\x1b[38;5;231m", "\x1b[38;5;21m",
         "\x1b[38;5;201m"},
    };
    for (const auto& c : cases) {
        const auto rows = Rows(c.colours);
        ASSERT_EQ(rows.size(), std::size_t{kRows});
        const std::string edge = std::string(c.orange) + "\u2502";
        EXPECT_EQ(rows[1], c.black + edge + edge + " " + c.blue + block + "       " + edge + edge +
                               "\x1b[0m");
        EXPECT_EQ(rows[6], c.black + edge + edge + "     " + c.white + "\u2502 " + c.magenta +
                               block + " " + edge + edge + "\x1b[0m");
    }
}

// The palette is xterm's: 16 to 231 a cube of six steps a channel (0, 95, 135, 175, 215, 255),
// 232 to 255 greys from 8 to 238 in steps of 10. Each colour goes to the nearest of all of them,
// found here by trying every one.
TEST(TerminalPalette, takesTheNearestOfXtermsColours) {
    std::vector<std::pair<int, Rgb>> palette;
    const int steps[] = {0, 95, 135, 175, 215, 255};
    for (int i = 16; i < 232; ++i) {
        palette.push_back(
            {i, {steps[(i - 16) / 36], steps[(i - 16) / 6 % 6], steps[(i - 16) % 6]}});
    }
    for (int i = 232; i < 256; ++i) {
        const int level = 8 + 10 * (i - 232);
        palette.push_back({i, {level, level, level}});
    }
    const auto distance = [](Rgb a, Rgb b) {
        return (a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
               (a.blue - b.blue) * (a.blue - b.blue);
    };
    std::vector<Rgb> colours(std::begin(kCellColours), std::end(kCellColours));
    colours.insert(colours.end(), {kEdgeLineColour, kCentreLineColour, kRoadColour});
    for (int i = 0; i < 400; ++i) { // and an even spread of others
        colours.push_back({i * 37 % 256, i * 91 % 256, i * 53 % 256});
    }
    for (const Rgb colour : colours) {
        int best = distance(colour, palette.front().second);
        for (const auto& [index, rgb] : palette) {
            best = std::min(best, distance(colour, rgb));
        }
        const int chosen = PaletteIndex(colour);
        ASSERT_TRUE(chosen >= 16 && chosen < 256) << chosen;
        EXPECT_EQ(distance(colour, palette[static_cast<std::size_t>(chosen - 16)].second), best)
            << colour.red << "," << colour.green << "," << colour.blue << " went to " << chosen;
    }
}

// The header says the frame, whether the run is paused and how to see the keys, then the five
// positions, the one the keys move marked: in brackets without colour, reversed with it.
TEST_F(TerminalScreenTest, headerShowsThePositionsWithTheChosenSliderMarked) {
    state.paused = true;
    state.chosen = Slider::Speed;
    state.positions.SetPosition(Slider::Speed, 3);
    state.positions.SetPosition(Slider::TrafficS, 20);
    const std::vector<std::string> plain = HeaderLines(100, ColourDepth::None, state);
    const std::vector<std::string> expected = {
        "Tiko  frame 42  paused  ? keys  q quits",
        " Frame Rate 5 [Car Speed 3] Safe Distance 5  Left lane traffic 5  Right lane traffic 20 ",
    };
    EXPECT_EQ(plain, expected);
    const std::vector<std::string> coloured = HeaderLines(100, ColourDepth::Palette, state);
    ASSERT_EQ(coloured.size(), 2u);
    EXPECT_NE(coloured[1].find("\x1b[7m Car Speed 3 \x1b[27m"), std::string::npos) << coloured[1];
    EXPECT_EQ(Shown(coloured[1]),
              QString::fromStdString(expected[1]).replace('[', ' ').replace(']', ' '));
}

// A screen fills the terminal from its corner, each line cleared to its end: the header, the
// road on the rows left, the footer on the last row.
TEST_F(TerminalScreenTest, fillsATerminalOfTheSmallestSizeFromItsCorner) {
    Place(Lane::North, 7080, 0);
    const std::string screen = TerminalScreen(32, 12, ColourDepth::None, state, traffic, images);
    ASSERT_EQ(screen.rfind("\x1b[H", 0), 0u);
    QStringList lines = QString::fromStdString(screen.substr(3)).split("\r\n");
    ASSERT_EQ(lines.size(), 12);
    for (QString& line : lines) {
        ASSERT_TRUE(line.endsWith("\x1b[K")) << qPrintable(line);
        line.chop(3);
        EXPECT_LE(line.size(), 32) << qPrintable(line);
    }
    EXPECT_EQ(lines[0], "Tiko  frame 42  ? keys  q quits");
    const int header = static_cast<int>(HeaderLines(32, ColourDepth::None, state).size());
    ASSERT_GE(header, 2);
    EXPECT_EQ(lines[header], "||     :     ||");
    for (int row = header; row < 11; ++row) {
        EXPECT_TRUE(lines[row].startsWith("||") && lines[row].endsWith("||")) << row;
    }
    EXPECT_EQ(lines[10], (11 - header) % 2 == 0 ? "|| RRR       ||" : "|| RRR :     ||");
    EXPECT_EQ(lines[11], "cars: left 1, right 0");
}

// With ? the keys take the road's place, each slider's ends after them, as far as rows allow.
TEST_F(TerminalScreenTest, showsTheKeysInTheRoadsPlace) {
    state.keysShown = true;
    const QString screen =
        QString::fromStdString(TerminalScreen(60, 30, ColourDepth::None, state, traffic, images));
    EXPECT_FALSE(screen.contains("||")) << qPrintable(screen);
    for (const char* line :
         {"space  pause, or go on", ".      one frame on, then paused", "q      quit",
          "Frame Rate: 1 Smooth to 9 Consistent", "Right lane traffic: 0 Busy to 20 Quiet"}) {
        EXPECT_TRUE(screen.contains(line)) << line;
    }
    EXPECT_TRUE(screen.contains("cars: left 0, right 0"));
}

struct TooSmall {
    int columns;
    int rows;
    const char* told; // the message as the pane shows it
};

// A terminal smaller than 32 x 12 in either direction is told so instead of shown the road, the
// message wrapped at its width so that a narrow pane shows its start, and cut at its height.
TEST_F(TerminalScreenTest, tellsATerminalTooSmallHowLargeItMustBe) {
    const TooSmall cases[] = {
        {31, 40, "Make the terminal at least 32 x\r\n12 to see the road."},
        {80, 11, "Make the terminal at least 32 x 12 to see the road."},
        {10, 5, "Make the\r\nterminal\r\nat least\r\n32 x 12 to\r\nsee the"},
        {4, 2, "Make\r\nthe"},
    };
    for (const TooSmall& c : cases) {
        EXPECT_EQ(
            TerminalScreen(c.columns, c.rows, ColourDepth::TrueColour, state, traffic, images),
            std::string("\x1b[H") + c.told + "\x1b[J")
            << c.columns << " x " << c.rows;
    }
}

class TerminalScreenLanguages : public InEachLanguage {};

// A line wider than the terminal would wrap and push the road down out of place: in every
// language, at the smallest size, a wider one and a taller one, no line is wider than the terminal,
// paused or not, with the keys shown or the road, and the screen has exactly the terminal's rows.
TEST_P(TerminalScreenLanguages, noLineIsWiderThanTheTerminal) {
    TrafficState traffic;
    CarImageTable images;
    for (const auto& [columns, rows] : {std::pair{32, 12}, std::pair{45, 12}, std::pair{32, 30}}) {
        for (const bool paused : {false, true}) {
            for (const bool keysShown : {false, true}) {
                ViewState state;
                state.frame = 123456789;
                state.paused = paused;
                state.keysShown = keysShown;
                state.positions.SetPosition(Slider::TrafficN, 20);
                const std::string screen =
                    TerminalScreen(columns, rows, ColourDepth::TrueColour, state, traffic, images);
                const QStringList lines = Shown(screen.substr(3)).split("\r\n");
                EXPECT_EQ(lines.size(), rows);
                for (const QString& line : lines) {
                    EXPECT_LE(line.size(), columns) << qPrintable(line);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TerminalScreenLanguages,
                         ::testing::Values("en", "de", "fr", "es"));

} // namespace
} // namespace tiko::testing
