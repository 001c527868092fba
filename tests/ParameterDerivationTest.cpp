// SPDX-License-Identifier: MIT
#include "ParameterDerivation.h"

#include <gtest/gtest.h>

namespace tiko {
namespace {

// The two ends of the range show the formulas best: position 1 gives delay 10, base speed 0 and
// distance 750, position 9 gives 90, 80 and 2750.
TEST(ParameterDerivation, eachSimulationSliderDrivesItsParameterOverTheWholeRange) {
    for (int position = 1; position <= 9; ++position) {
        Globals globals;
        DeriveParameter(Slider::Consistency, position, globals);
        DeriveParameter(Slider::Speed, position, globals);
        DeriveParameter(Slider::Distance, position, globals);
        EXPECT_EQ(globals.FrameDelay, position * 10);
        EXPECT_EQ(globals.BaseSpeed, (position - 1) * 10);
        EXPECT_EQ(globals.SafeDistance, position * 250 + 500);
    }
}

TEST(ParameterDerivation, oneSliderChangesOnlyItsOwnParameter) {
    // Four different values, so that a write to the wrong field cannot pass unnoticed.
    Globals globals{1234, 11, 22, 33};
    DeriveParameter(Slider::Speed, 7, globals);
    EXPECT_EQ(globals.BaseSpeed, 60);
    EXPECT_EQ(globals.FrameDelay, 11);
    EXPECT_EQ(globals.SafeDistance, 33);
    EXPECT_EQ(globals.FrameStart, 1234);
    // A traffic slider has no parameter among these globals, so the speed derived before must
    // stay.
    DeriveParameter(Slider::TrafficN, 20, globals);
    EXPECT_EQ(globals.BaseSpeed, 60);
}

// All three results come from position 5: 5 * 10, (5 - 1) * 10 and 5 * 250 + 500.
TEST(ParameterDerivation, allThreeFromTheDefaultPositions) {
    Globals globals{0, 0, 0, 0};
    DeriveAllParameters(SliderPositions(), globals);
    EXPECT_EQ(globals.FrameDelay, 50);
    EXPECT_EQ(globals.BaseSpeed, 40);
    EXPECT_EQ(globals.SafeDistance, 1750);
}

// 200 * 250 + 500 is 50500, above the 32767 a signed 16-bit value holds; INT32_MAX * 10 does not
// even fit 32 bits. The last check shows that a refused derivation leaves the field at its earlier
// value.
TEST(ParameterDerivation, aResultBeyond16BitsIsAnOverflowNotAWrap) {
    Globals globals;
    EXPECT_THROW(DeriveParameter(Slider::Distance, 200, globals), std::overflow_error);
    EXPECT_THROW(DeriveParameter(Slider::Consistency, INT32_MAX, globals), std::overflow_error);
    EXPECT_EQ(globals.SafeDistance, 1750);
}

// The lower end depends on the slider: -3 becomes 0 for traffic, whose range is 0 to 20, but 1 for
// the distance, whose range starts at 1. Level() must give the same clamped value per lane.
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
