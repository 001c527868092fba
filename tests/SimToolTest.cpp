/*
 * Checks what tiko-sim makes of its arguments and how it reports traffic, without running a
 * simulation. Argument lists go through one helper into the parser, which gives back either
 * options or a message with an exit status; stored slider positions serve as the defaults. The
 * listing is compared as one exact string, since other programs may read it as JSON. The frame
 * length statistics are checked on a small set whose ranks can be counted by hand.
 */
#include "SimOptions.h"
#include "TrafficListing.h"

#include <gtest/gtest.h>

namespace tiko {
namespace {

// The parser expects the program's name as the first element, as in a real argument list, so cases
// can leave it out.
ParsedOptions Parse(QStringList arguments, const SliderPositions& stored = {}) {
    arguments.prepend("tiko-sim");
    return ParseSimOptions(arguments, stored);
}

struct BadArguments {
    QStringList arguments;
    const char* mustMention;
};

// GoogleTest prints a parameter with this operator, so a failing case shows its command line
// rather than raw bytes.
std::ostream& operator<<(std::ostream& out, const BadArguments& c) {
    return out << qPrintable(c.arguments.join(' '));
}

class RefusedArguments : public ::testing::TestWithParam<BadArguments> {};

// A refusal carries no options at all, so a caller cannot run with half-read ones. The message is
// trimmed first, so one newline at its end is allowed but none inside.
TEST_P(RefusedArguments, failWithStatus2AndOneLineNamingTheOptionAndItsRange) {
    const ParsedOptions parsed = Parse(GetParam().arguments);
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_EQ(parsed.exitStatus, 2);
    EXPECT_TRUE(parsed.message.contains(GetParam().mustMention)) << qPrintable(parsed.message);
    EXPECT_FALSE(parsed.message.trimmed().contains('\n'));
}

// The cases cover values just outside a range (21, -1, 0), a fraction, plain words, an unknown
// clock, a time past the 86400 seconds of a day and an unknown option.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedArguments,
    ::testing::Values(
        BadArguments{{"--traffic-n", "21"}, "--traffic-n must be a whole number from 0 to 20"},
        BadArguments{{"--traffic-s", "-1"}, "from 0 to 20"},
        BadArguments{{"--frame-rate", "0"}, "--frame-rate must be a whole number from 1 to 9"},
        BadArguments{{"--car-speed", "4.5"}, "--car-speed"},
        BadArguments{{"--safe-distance", "x"}, "--safe-distance"},
        BadArguments{{"--frames", "abc"}, "--frames"},
        BadArguments{{"--list-every", "0"}, "--list-every"},
        BadArguments{{"--clock", "sundial"}, "--clock"},
        BadArguments{{"--start-time", "90000"}, "--start-time"},
        BadArguments{{"--bogus"}, "bogus"}));

// Only the traffic level is given, so the stored speed 9 must come through. A frame count without
// --clock also selects the virtual clock.
TEST(SimOptions, commandLineOverridesTheStoredSettingsOneByOne) {
    SliderPositions stored;
    stored.SetPosition(Slider::TrafficN, 20);
    stored.SetPosition(Slider::Speed, 9);
    const ParsedOptions parsed = Parse({"--traffic-n", "0", "--frames", "10"}, stored);
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_EQ(parsed.options->positions.Position(Slider::TrafficN), 0);
    EXPECT_EQ(parsed.options->positions.Position(Slider::Speed), 9);
    EXPECT_EQ(parsed.options->clock, ClockKind::Virtual);
    EXPECT_EQ(parsed.options->frames, 10);
}

TEST(SimOptions, runsInRealTimeWithoutAFrameCount) {
    const ParsedOptions parsed = Parse({});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_EQ(parsed.options->clock, ClockKind::Real);
    EXPECT_FALSE(parsed.options->frames.has_value());
}

TEST(TrafficListing, listsEveryCarOfBothLanesInIndexOrderWithoutTemplates) {
    TrafficState traffic;
    CarImageTable images;
    // First equal to Last leaves one car on the road, number 2; car 1 has already left and must
    // not be listed.
    traffic.N.Last = 2;
    traffic.N.First = 2;
    traffic.N.Speed = {0, 45, 60};
    images.CreateCar(Lane::North, 2);
    images.SetCarTop(Lane::North, 2, 6990.5f);
    images.ShowCar(Lane::North, 2);
    images.SetCarCell(Lane::North, 2, 4);
    // The untouched south lane has first 1 and last 0, which is how an empty lane looks. The clock
    // reading is signed, so -20 is printed as it stands.
    EXPECT_EQ(
        ListCars(7, -20, traffic, images),
        "{\"frame\":7,\"clock_ms\":-20,\"north\":{\"first\":2,\"last\":2,\"cars\":["
        "{\"index\":2,\"left\":120,\"top\":6990.5,\"visible\":true,\"cell\":4,\"speed\":60}]},"
        "\"south\":{\"first\":1,\"last\":0,\"cars\":[]}}");
}

// Of 100 lengths in order, the 99th is 51 and the 100th is 70, so the 0.99 quantile must not pick
// the longest. With no lengths at all a quantile is 0.
TEST(FrameLengths, summaryGivesMedianP99AndLongest) {
    FrameLengths lengths;
    for (int i = 0; i < 98; ++i) {
        lengths.Add(50);
    }
    lengths.Add(51);
    lengths.Add(70);
    EXPECT_EQ(lengths.Quantile(0.5), 50u);
    EXPECT_EQ(lengths.Quantile(0.99), 51u);
    EXPECT_EQ(lengths.Longest(), 70u);
    EXPECT_EQ(FrameLengths().Quantile(0.5), 0u);
}

} // namespace
} // namespace tiko
