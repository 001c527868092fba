// SPDX-License-Identifier: MIT
#include "settings/ParameterDerivation.h"

#include <gtest/gtest.h>

namespace tiko {
namespace {

// What each position of the three simulation sliders means, as the options describe it: frames
// of 10 ms ("Smooth") to 90 ms ("Consistent"), new cars from 0 ("Slow") to 80 ("Fast") twips a
// frame faster than the least, a safe distance from 750 ("Road Rage") to 2750 ("Chicken").
struct Meaning {
    int position;
    std::int16_t frameDelay;
    std::int16_t baseSpeed;
    std::int16_t safeDistance;
};

// Each row follows from its position p: the delay is 10 * p, the speed 10 * (p - 1) and the
// distance 500 + 250 * p. Position 5 gives 50, 40 and 1750.
constexpr Meaning kMeanings[] = {
    {1, 10, 0, 750},   {2, 20, 10, 1000}, {3, 30, 20, 1250}, {4, 40, 30, 1500}, {5, 50, 40, 1750},
    {6, 60, 50, 2000}, {7, 70, 60, 2250}, {8, 80, 70, 2500}, {9, 90, 80, 2750},
};

TEST(ParameterDerivation, eachSimulationSliderDrivesItsParameterOverTheWholeRange) {
    for (const Meaning& meaning : kMeanings) {
        Globals globals;
        DeriveParameter(Slider::Consistency, meaning.position, globals);
        DeriveParameter(Slider::Speed, meaning.position, globals);
        DeriveParameter(Slider::Distance, meaning.position, globals);
        EXPECT_EQ(globals.FrameDelay, meaning.frameDelay) << "Frame Rate " << meaning.position;
        EXPECT_EQ(globals.BaseSpeed, meaning.baseSpeed) << "Car Speed " << meaning.position;
        EXPECT_EQ(globals.SafeDistance, meaning.safeDistance)
            << "Safe Distance " << meaning.position;
    }
}

TEST(ParameterDerivation, oneSliderChangesOnlyItsOwnParameter) {
    // The initialisers fill FrameStart, FrameDelay, BaseSpeed and SafeDistance in that order. No
    // slider position yields 11, 22 or 33, so a parameter written by mistake cannot match by
    // chance.
    Globals globals{1234, 11, 22, 33};
    DeriveParameter(Slider::Speed, 7, globals);
    EXPECT_EQ(globals.BaseSpeed, 60);
    EXPECT_EQ(globals.FrameDelay, 11);
    EXPECT_EQ(globals.SafeDistance, 33);
    EXPECT_EQ(globals.FrameStart, 1234);
    // A traffic slider has no part in BaseSpeed, which keeps the 60 that position 7 gave it, 10 *
    // (7 - 1).
    DeriveParameter(Slider::TrafficN, 20, globals);
    EXPECT_EQ(globals.BaseSpeed, 60);
}

TEST(ParameterDerivation, allThreeFromTheDefaultPositions) {
    // The three simulation sliders stand at 5 by default, so the row for 5 is expected; a
    // parameter left unwritten would still be 0 and fail.
    Globals globals{0, 0, 0, 0};
    DeriveAllParameters(SliderPositions(), globals);
    EXPECT_EQ(globals.FrameDelay, 50);
    EXPECT_EQ(globals.BaseSpeed, 40);
    EXPECT_EQ(globals.SafeDistance, 1750);
}

// 200 and INT32_MAX count as 9, INT32_MIN as 1. The extremes matter because a formula applied
// before the limit, such as 10 * position, would overflow the int.
TEST(ParameterDerivation, aPositionBeyondTheSlidersRangeDrivesItsParameterAsTheNearerEnd) {
    Globals globals;
    DeriveParameter(Slider::Distance, 200, globals);
    DeriveParameter(Slider::Consistency, INT32_MAX, globals);
    DeriveParameter(Slider::Speed, INT32_MIN, globals);
    EXPECT_EQ(globals.SafeDistance, 2750);
    EXPECT_EQ(globals.FrameDelay, 90);
    EXPECT_EQ(globals.BaseSpeed, 0);
}

// The lower end depends on the slider: -3 becomes 0 for TrafficS but 1 for Distance. Level gives
// the position of the lane's own traffic slider.
TEST(SliderPositions, aPositionOutsideTheRangeGoesToTheNearerEnd) {
    SliderPositions positions;
    positions.SetPosition(Slider::TrafficN, 25);
    positions.SetPosition(Slider::Speed, 0);
    positions.SetPosition(Slider::Distance, -3);
    positions.SetPosition(Slider::TrafficS, -3);
    EXPECT_EQ(positions.Position(Slider::TrafficN), 20);
    EXPECT_EQ(positions.Position(Slider::Speed), 1);
    EXPECT_EQ(positions.Position(Slider::Distance), 1);
    EXPECT_EQ(positions.Position(Slider::TrafficS), 0);
    EXPECT_EQ(positions.Level(Lane::North), 20);
    EXPECT_EQ(positions.Level(Lane::South), 0);
}

} // namespace
} // namespace tiko
