// SPDX-License-Identifier: MIT
#include "sim/RecentTraffic.h"

#include "sim/ClockMath.h"
#include "sim/HeadlessTraffic.h"
#include "sim/VirtualClock.h"
#include "tests/support/HandBuiltTraffic.h"
#include "tests/support/SimFakes.h"

#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

// Hand-built traffic on a clock of 50 ms frames: cars placed, moved and retired by hand, as the
// generator and the frame loop would, and the tally told after every frame.
class RecentTrafficTest : public ::testing::Test {
  protected:
    static constexpr std::int32_t kFrameMs = 50;

    void Frame() {
        nowMs = ClockAdd(nowMs, kFrameMs);
        for (const Lane lane : kLanes) {
            for (CarIndex k = traffic[lane].First; k <= traffic[lane].Last; ++k) {
                const float top = images.GetCarTop(lane, k).value;
                images.SetCarTop(
                    lane, k,
                    static_cast<float>(top + Geometry(lane).direction * traffic[lane].Speed[k]));
            }
            RetireLeavers(lane);
        }
        recent.AddFrame(nowMs, traffic, images);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    }
    void RetireLeavers(Lane lane) {
        LaneState& state = traffic[lane];
        while (state.First <= state.Last &&
               Beyond(lane, images.GetCarTop(lane, state.First).value, Geometry(lane).exitTop)) {
            images.DestroyCar(lane, state.First);
            ++state.First;
            state.Speed.DropBelow(state.First);
        }
    }

    TrafficState traffic;
    CarImageTable images;
    RecentTraffic recent;
    std::int32_t nowMs = 0;
};

// One car at 60 twips a frame crosses the empty left lane: its centre is on the road's 7080
// twips for 118 frames of 50 ms, and it leaves. Ten seconds hold it all.
TEST_F(RecentTrafficTest, oneCarCrossingTheRoadGivesItsTimeItsSpeedAndItsDeparture) {
    recent.AddFrame(nowMs, traffic, images);
    AdmitByHand(traffic, images, Lane::North, {.top = kRoadLengthTwips, .speed = 60});
    recent.AddFrame(nowMs, traffic, images);
    Frames(200);
    ASSERT_EQ(traffic.N.First, 2) << "the car has not left";
    const RecentFigures figures = recent.Figures();
    EXPECT_DOUBLE_EQ(figures.ms, 10000);
    EXPECT_NEAR(figures.MeanOnRoad(Lane::North), 118 * 50 / 10000.0, 1e-9);
    EXPECT_NEAR(figures.LeftPerMinute(Lane::North), 6, 1e-9);
    ASSERT_TRUE(figures.SpeedTwipsPerMs(Lane::North).has_value());
    EXPECT_NEAR(*figures.SpeedTwipsPerMs(Lane::North), 60.0 / 50, 1e-9);
    EXPECT_EQ(figures.MeanOnRoad(Lane::South), 0);
    EXPECT_EQ(figures.LeftPerMinute(Lane::South), 0);
    EXPECT_FALSE(figures.SpeedTwipsPerMs(Lane::South).has_value());
}

// What happened more than a minute ago drops out: a car that crossed at the start no longer
// counts a minute after it left, and the figures then cover a minute, not the whole run.
TEST_F(RecentTrafficTest, whatHappenedMoreThanAMinuteAgoDropsOut) {
    recent.AddFrame(nowMs, traffic, images);
    AdmitByHand(traffic, images, Lane::South, {.top = kTopEndTwips, .speed = 60});
    Frames(200); // the car crosses within the first ten seconds
    Frames(1000);
    RecentFigures figures = recent.Figures();
    EXPECT_DOUBLE_EQ(figures.ms, 60000) << "the run so far, while shorter than the minute";
    EXPECT_EQ(figures[Lane::South].left, 1);
    Frames(200); // 70 s
    figures = recent.Figures();
    EXPECT_GE(figures.ms, RecentTraffic::kMinuteMs);
    EXPECT_LE(figures.ms, RecentTraffic::kMinuteMs + 1000);
    EXPECT_EQ(figures[Lane::South].left, 0);
    EXPECT_EQ(figures.MeanOnRoad(Lane::South), 0);
    EXPECT_FALSE(figures.SpeedTwipsPerMs(Lane::South).has_value());
}

// A frame that a modal dialog held up for two minutes is two minutes of cars standing: the last
// minute of it shows them on the road, with no speed and no departure.
TEST_F(RecentTrafficTest, aFrameHeldUpForMinutesShowsTheLastMinuteOfCarsStanding) {
    recent.AddFrame(nowMs, traffic, images);
    AdmitByHand(traffic, images, Lane::North, {.top = 3000, .speed = 40});
    AdmitByHand(traffic, images, Lane::North, {.top = 5000, .speed = 40});
    Frames(20);
    nowMs = ClockAdd(nowMs, 120000);
    recent.AddFrame(nowMs, traffic, images);
    const RecentFigures figures = recent.Figures();
    EXPECT_GE(figures.ms, RecentTraffic::kMinuteMs);
    EXPECT_LE(figures.ms, RecentTraffic::kMinuteMs + 1000);
    EXPECT_NEAR(figures.MeanOnRoad(Lane::North), 2, 1e-9);
    EXPECT_NEAR(*figures.SpeedTwipsPerMs(Lane::North), 0, 1e-9);
    EXPECT_EQ(figures[Lane::North].left, 0);
}

// The clock wraps at 2^32 ms, after 49.7 days: a frame across the wrap lasts its 50 ms.
TEST_F(RecentTrafficTest, aFrameAcrossTheClocksWrapLastsItsOwnTime) {
    nowMs = INT32_MAX - 20;
    recent.AddFrame(nowMs, traffic, images);
    AdmitByHand(traffic, images, Lane::North, {.top = 3000, .speed = 60});
    Frames(4);
    EXPECT_DOUBLE_EQ(recent.Figures().ms, 200);
    EXPECT_NEAR(recent.Figures().MeanOnRoad(Lane::North), 150.0 / 200, 1e-9)
        << "on the road from its first move on";
}

// The real traffic over its last minute, against what the road shows frame by frame (the cars
// whose centre is on it, and their speeds) and against the road's own law: every car that leaves
// has covered the road once, so the cars that left are the distance covered over the road's
// length, but for the cars part-way along at the minute's start (which may leave having covered
// less) and at its end (which have covered some and not left).
TEST(RecentTrafficLaw, theLastMinuteOfRealTrafficAgreesWithTheRoadFrameByFrame) {
    constexpr int kFrameMs = 50;
    constexpr int kMinuteFrames = 60000 / kFrameMs;
    for (const int level : {0, 10}) {
        VirtualClock clock;
        FixedLevels levels(level, level);
        HeadlessTraffic run(clock, levels);
        RecentTraffic recent;
        recent.AddFrame(clock.Milliseconds(), run.traffic(), run.images());
        PerLane<double> carMs, speedSum;
        PerLane<std::int64_t> onRoadAtStart;
        for (int frame = 0; frame < 3 * kMinuteFrames; ++frame) {
            if (frame == 2 * kMinuteFrames) {
                onRoadAtStart = {run.traffic().N.CarsOnRoad(), run.traffic().S.CarsOnRoad()};
            }
            ASSERT_TRUE(run.loop().RunFrame());
            recent.AddFrame(clock.Milliseconds(), run.traffic(), run.images());
            for (const Lane lane : kLanes) {
                run.images().ForEachCar(lane, [&](CarIndex k, const CarRecord& car) {
                    const double centre = car.top + kCarHeightTwips / 2;
                    if (frame >= 2 * kMinuteFrames && centre >= 0 && centre <= kRoadLengthTwips) {
                        carMs[lane] += kFrameMs;
                        speedSum[lane] += run.traffic()[lane].Speed[k];
                    }
                });
            }
        }
        const RecentFigures figures = recent.Figures();
        ASSERT_EQ(figures.ms, 60000);
        for (const Lane lane : kLanes) {
            SCOPED_TRACE(std::string(kLaneNames[lane]) + " lane at level " + std::to_string(level));
            ASSERT_GT(carMs[lane], 0);
            EXPECT_NEAR(figures.MeanOnRoad(lane), carMs[lane] / 60000, 0.05);
            const double speed = speedSum[lane] / (carMs[lane] / kFrameMs) / kFrameMs;
            EXPECT_NEAR(*figures.SpeedTwipsPerMs(lane), speed, 0.01 * speed);
            const double crossings = figures[lane].road.distanceTwips / kRoadLengthTwips;
            const auto left = static_cast<double>(figures[lane].left);
            EXPECT_LE(left - crossings, static_cast<double>(onRoadAtStart[lane]));
            EXPECT_GE(left - crossings, -static_cast<double>(run.traffic()[lane].CarsOnRoad()));
            EXPECT_GT(figures[lane].left, 10);
        }
    }
}

} // namespace
} // namespace tiko::testing
