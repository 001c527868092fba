// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/TerminalScreen.h"

#include "tests/support/HandBuiltTraffic.h"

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

    std::vector<std::string> Lines(bool colour = false) const {
        return RoadLines(kRows, colour, 42, traffic, images);
    }

    TrafficState traffic;
    CarImageTable images;
};

std::vector<std::string> Picture(std::vector<std::string> road) {
    road.insert(road.begin(), "Tiko  frame 42  q quits");
    return road;
}

// Without colour each car is three letters of its colour in its own lane's column: the left lane
// (north, cars driving up) left of the centre line, the right lane (south) right of it.
TEST_F(TerminalScreenTest, drawsACarInEachLaneInItsOwnColumnAtItsPlace) {
    Place(Lane::North, 500, 0);  // red, in row 1
    Place(Lane::South, 4500, 2); // green, in row 6
    auto expected = Picture({
        "||     :     ||",
        "|| RRR       ||",
        "||     :     ||",
        "||           ||",
        "||     :     ||",
        "||           ||",
        "||     : GGG ||",
        "||           ||",
        "||     :     ||",
        "||           ||",
    });
    expected.push_back("cars: left 1, right 1");
    EXPECT_EQ(Lines(), expected);
}

// New cars show at the ends they enter from: a north car at the bottom, a south car at the top. A
// car between two rows covers both; a car with no cell yet shows its template's colour as a small
// letter; an invisible car is not drawn but counts as on the road.
TEST_F(TerminalScreenTest, drawsCarsAtTheEntriesAcrossRowsAndNeverInvisibleOnes) {
    Place(Lane::North, 7080, 6);            // white, at its entry: the last row
    Place(Lane::North, 3400, std::nullopt); // the north template's blue, rows 4 and 5
    Place(Lane::North, 5300, 5);            // magenta, row 7
    Place(Lane::South, -480, 3);            // cyan, at its entry: the first row
    Place(Lane::South, 2000, 1, false);     // yellow, not shown
    auto expected = Picture({
        "||     : CCC ||",
        "||           ||",
        "||     :     ||",
        "||           ||",
        "|| bbb :     ||",
        "|| bbb       ||",
        "||     :     ||",
        "|| MMM       ||",
        "||     :     ||",
        "|| WWW       ||",
    });
    expected.push_back("cars: left 3, right 2");
    EXPECT_EQ(Lines(), expected);
}

// In colour the edges are orange, the centre line white and each car a block in its body
// colour; the header and the footer first reset the colour.
TEST_F(TerminalScreenTest, drawsInTheColoursOfTheRoadAndTheCars) {
    Place(Lane::North, 500, 4);  // blue
    Place(Lane::South, 4500, 5); // magenta
    const auto lines = Lines(true);
    ASSERT_EQ(lines.size(), kRows + 2u);
    const std::string orange = "\x1b[38;2;255;128;0m\u2502";
    const std::string white = "\x1b[38;2;255;255;255m\u2502";
    const std::string block = "\u2588\u2588\u2588";
    EXPECT_EQ(lines[0], "\x1b[0mTiko  frame 42  q quits");
    EXPECT_EQ(lines[2],
              orange + orange + " \x1b[38;2;0;0;255m" + block + "       " + orange + orange);
    EXPECT_EQ(lines[7], orange + orange + "     " + white + " \x1b[38;2;255;0;255m" + block + " " +
                            orange + orange);
    EXPECT_EQ(lines.back(), "\x1b[0mcars: left 1, right 1");
}

// The screen is written from the terminal's top-left corner, each line cleared to its end.
TEST_F(TerminalScreenTest, fillsATerminalOfTheSmallestSizeFromItsCorner) {
    Place(Lane::North, 500, 0);
    std::string expected = "\x1b[H";
    for (const std::string& line : Lines()) {
        expected += (expected.size() > 3 ? "\r\n" : "") + line + "\x1b[K";
    }
    EXPECT_EQ(TerminalScreen(32, 12, false, 42, traffic, images), expected);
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
        EXPECT_EQ(TerminalScreen(c.columns, c.rows, true, 42, traffic, images),
                  std::string("\x1b[H") + c.told + "\x1b[J")
            << c.columns << " x " << c.rows;
    }
}

} // namespace
} // namespace tiko::testing
