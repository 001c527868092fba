// SPDX-License-Identifier: MIT
// The run's figures hold the laws any traffic obeys, checked on real runs: what goes in and does
// not come out is still on the road, and the cars on the road are the flow times the time each
// spends there (Little's law).
#include "tiko-sim/report/TrafficFigures.h"

#include "sim/HeadlessTraffic.h"
#include "sim/VirtualClock.h"
#include "tests/support/SimFakes.h"
#include "tests/tiko-sim/SimRunOutput.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include <map>

namespace tiko::testing {
namespace {

struct Setting {
    const char* name;
    std::initializer_list<std::pair<Slider, int>> sliders;
};

std::ostream& operator<<(std::ostream& out, const Setting& setting) {
    return out << setting.name;
}

// None with Car Speed 1, where a car of speed 0 may stand at its entry for good: a car that
// never leaves is on the road without ever having a travel time.
const Setting kSettings[] = {
    {"defaults", {}},
    {"busiest",
     {{Slider::Consistency, 1},
      {Slider::Speed, 9},
      {Slider::Distance, 1},
      {Slider::TrafficN, 0},
      {Slider::TrafficS, 0}}},
    {"farApartAndSlowFrames",
     {{Slider::Consistency, 9},
      {Slider::Distance, 9},
      {Slider::TrafficN, 0},
      {Slider::TrafficS, 12}}},
    {"slowCarsLightTraffic", {{Slider::Speed, 2}, {Slider::TrafficN, 15}, {Slider::TrafficS, 8}}},
};

class FiguresOfARun : public ::testing::TestWithParam<Setting> {};

constexpr std::int64_t kFrames = 60000;

TEST_P(FiguresOfARun, holdLittlesLaw) {
    const SimOutput run = RunAndRead(RunOf(kFrames, GetParam().sliders));
    ASSERT_EQ(run.status, 0);
    for (const char* lane : {"north", "south"}) {
        const double flowPerSecond = run.summary["flow_per_min"][lane].toDouble() / 60;
        const double travel = run.summary["mean_travel_s"][lane].toDouble();
        const double onRoad = run.summary["mean_on_road"][lane].toDouble();
        ASSERT_GT(run.summary["retired"][lane].toInt(), 100) << lane;
        // The cars still on the road at the end have spent time on it without yet counting
        // in the travel times: at most one trip each, against the whole run's car-time.
        const double unfinished =
            run.summary["on_road"][lane].toDouble() * travel / run.summary["run_s"].toDouble();
        EXPECT_NEAR(onRoad, flowPerSecond * travel, 0.002 + unfinished * 1.5) << lane;
        EXPECT_GE(onRoad, flowPerSecond * travel - 0.002) << lane;
    }
}

// Counted against the last listing, which shows every car on the road at the end.
TEST_P(FiguresOfARun, carsAdmittedMinusCarsThatLeftAreTheCarsOnTheRoad) {
    const SimOutput run = RunAndRead(RunOf(kFrames, GetParam().sliders, kFrames));
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.listings.size(), 1);
    for (const char* lane : {"north", "south"}) {
        const int listed = run.listings.back()[lane]["cars"].toArray().size();
        EXPECT_EQ(run.summary["on_road"][lane].toInt(), listed) << lane;
        EXPECT_EQ(run.summary["admitted"][lane].toInt() - run.summary["retired"][lane].toInt(),
                  listed)
            << lane;
    }
    // A virtual run's clock: each frame lasts its Frame Rate's length.
    EXPECT_DOUBLE_EQ(run.summary["run_s"].toDouble(),
                     kFrames * run.summary["frame_ms"]["median"].toDouble() / 1000);
}

INSTANTIATE_TEST_SUITE_P(Settings, FiguresOfARun, ::testing::ValuesIn(kSettings));

TEST(FiguresOfARun, aLaneWithoutCarsHasNoFlowAndNoTravelTime) {
    const SimOutput run = RunAndRead(RunOf(20000, {{Slider::TrafficN, 20}, {Slider::TrafficS, 0}}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.summary["admitted"]["north"].toInt(), 0);
    EXPECT_EQ(run.summary["flow_per_min"]["north"].toDouble(), 0);
    EXPECT_TRUE(run.summary["mean_travel_s"]["north"].isNull());
    EXPECT_TRUE(run.summary["mean_delay_s"]["north"].isNull());
    EXPECT_TRUE(run.summary["following_share"]["north"].isNull());
    EXPECT_EQ(run.summary["mean_on_road"]["north"].toDouble(), 0);
    // The other lane is untouched by it.
    EXPECT_GT(run.summary["flow_per_min"]["south"].toDouble(), 10);
    EXPECT_GT(run.summary["mean_travel_s"]["south"].toDouble(), 1);
}

// No slider position lets cars drive without ever catching up: even at the smallest Safe
// Distance a faster car closes on a slower one long before either has left the road.
TEST(FiguresOfARun, evenTheSmallestSafeDistanceLeavesCarsFollowing) {
    const SimOutput run = RunAndRead(RunOf(kFrames, {{Slider::Distance, 1}}));
    ASSERT_EQ(run.status, 0);
    for (const char* lane : {"north", "south"}) {
        EXPECT_GT(run.summary["following_share"][lane].toDouble(), 0.05) << lane;
        EXPECT_GT(run.summary["mean_delay_s"][lane].toDouble(), 0.1) << lane;
    }
}

// Hands out the same number for ever: every car gets the same speed.
struct SameNumber : RandomSource {
    float number;
    explicit SameNumber(float n) : number(n) {}
    void Reseed(float) override {}
    float Next() override { return number; }
};

// So no car ever follows another: cars of one speed never close up. With the real generator and
// frame loop and only the draws fixed, every car's trip then takes exactly as long as on an
// empty road, whatever the Safe Distance.
TEST(FiguresOfARun, carsThatNeverFollowHaveNoDelay) {
    for (const int speedDraw : {0, 37}) {
        for (const std::int16_t safeDistance : {750, 1750, 2750}) {
            SCOPED_TRACE(::testing::Message()
                         << "safe distance " << safeDistance << ", draw " << speedDraw);
            VirtualClock clock;
            Globals globals;
            globals.SafeDistance = safeDistance;
            SameNumber random((static_cast<float>(speedDraw) + 0.5f) / 50);
            FixedLevels levels(0, 0);
            HeadlessTraffic run(clock, levels, globals, &random);
            TrafficFigures figures;
            SliderPositions positions;
            RunControls controls(positions, run.globals(), nullptr);
            std::int32_t frameEnd = clock.Milliseconds();
            for (int frame = 0; frame < 20000; ++frame) {
                run.loop().RunFrame();
                figures.Watch(
                    {.sinceLastMs = static_cast<std::uint32_t>(clock.Milliseconds() - frameEnd),
                     .traffic = run.traffic(),
                     .images = run.images(),
                     .controls = controls});
                frameEnd = clock.Milliseconds();
            }
            for (const Lane lane : kLanes) {
                const LaneFigures lanes = figures.Figures()[lane];
                ASSERT_GT(lanes.left, 50);
                ASSERT_TRUE(lanes.meanDelaySeconds && lanes.followingShare);
                EXPECT_EQ(*lanes.meanDelaySeconds, 0);
                EXPECT_EQ(*lanes.followingShare, 0);
                // Every trip took its free frames: 40 + the draw twips a frame, 50 ms each.
                const double speed = globals.BaseSpeed + speedDraw;
                EXPECT_DOUBLE_EQ(*lanes.meanTravelSeconds,
                                 TrafficFigures::FreeFrames(lane, speed) * 0.05);
            }
        }
    }
}

// The mean cars on the road and the share held up against a count made afresh at every frame, as
// the figures define them: each car's own speed is the one it had when first seen, it is held up
// while its speed is below that, and the cars seen at a frame's end drove through the next
// frame. Asked in the middle of a run and at its end, on runs with queues and standing cars.
TEST(TrafficFigures, carTimeAndCarsHeldUpAreThoseCountedFrameByFrame) {
    for (const auto& [parameters, level] :
         {std::pair{BusiestParameters(), 0}, std::pair{Globals{}, 2},
          std::pair{SlowestCarsParameters(), 0}}) {
        VirtualClock clock;
        FixedLevels levels(level, level);
        HeadlessTraffic run(clock, levels, parameters);
        TrafficFigures figures;
        SliderPositions positions;
        RunControls controls(positions, run.globals(), nullptr);
        PerLane<std::map<CarIndex, double>> ownSpeeds;
        PerLane<std::int64_t> seen{};
        PerLane<double> carMs{};
        PerLane<std::int64_t> carFrames{};
        PerLane<std::int64_t> heldUp{};
        double elapsedMs = 0;
        for (int frame = 1; frame <= 30000; ++frame) {
            const std::int32_t before = clock.Milliseconds();
            run.loop().RunFrame();
            const auto frameMs = static_cast<std::uint32_t>(clock.Milliseconds() - before);
            figures.Watch({.sinceLastMs = frameMs,
                           .traffic = run.traffic(),
                           .images = run.images(),
                           .controls = controls});
            elapsedMs += frameMs;
            for (const Lane lane : kLanes) {
                const LaneState& state = run.traffic()[lane];
                carMs[lane] += static_cast<double>(seen[lane]) * frameMs;
                seen[lane] = state.CarsOnRoad();
                carFrames[lane] += state.CarsOnRoad();
                for (CarIndex k = state.First; k <= state.Last; ++k) {
                    const double own = ownSpeeds[lane].emplace(k, state.Speed[k]).first->second;
                    heldUp[lane] += state.Speed[k] < own ? 1 : 0;
                }
            }
            if (frame % 7777 != 0 && frame != 30000) {
                continue;
            }
            for (const Lane lane : kLanes) {
                SCOPED_TRACE(::testing::Message() << kLaneNames[lane] << " lane, level " << level
                                                  << ", frame " << frame);
                const LaneFigures lanes = figures.Figures()[lane];
                EXPECT_EQ(lanes.meanOnRoad, carMs[lane] / elapsedMs);
                ASSERT_TRUE(lanes.followingShare);
                EXPECT_EQ(*lanes.followingShare,
                          static_cast<double>(heldUp[lane]) / static_cast<double>(carFrames[lane]));
            }
        }
        EXPECT_GT(heldUp.north + heldUp.south, 0) << "level " << level;
    }
}

// The free trip against the lane's own rule: a north car leaves once its top is below -480,
// a south car once it is past 7445, each entering at its lane's entry.
TEST(TrafficFigures, aFreeTripLastsTheFramesUntilTheCarIsPastTheExit) {
    for (const Lane lane : kLanes) {
        for (const double speed : {1.0, 7.0, 40.0, 63.0, 129.0}) {
            float top = Geometry(lane).entryTop;
            std::int64_t frames = 0;
            while (lane == Lane::North ? !(top < -480) : !(top > 7445)) {
                top += static_cast<float>(Geometry(lane).direction * speed);
                ++frames;
            }
            EXPECT_EQ(TrafficFigures::FreeFrames(lane, speed), frames)
                << kLaneNames[lane] << " at " << speed;
        }
        EXPECT_EQ(TrafficFigures::FreeFrames(lane, 0), 0);
    }
}

} // namespace
} // namespace tiko::testing
