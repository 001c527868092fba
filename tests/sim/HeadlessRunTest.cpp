// SPDX-License-Identifier: MIT
#include "sim/HeadlessTraffic.h"
#include "sim/SeededRandom.h"
#include "sim/SteadyClock.h"
#include "sim/VirtualClock.h"
#include "tests/support/SimFakes.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace tiko::testing {
namespace {

// What must hold between any two frames, whatever the settings.
void ExpectInvariants(const HeadlessTraffic<VirtualClock>& run, std::int64_t frame) {
    for (const Lane lane : kLanes) {
        const LaneState& state = run.traffic()[lane];
        ASSERT_LE(1, state.First) << kLaneNames[lane] << " frame " << frame;
        ASSERT_LE(state.First, state.Last + 1) << kLaneNames[lane] << " frame " << frame;
        // Every car on the road has its speed slot; the slots of cars gone are forgotten.
        if (state.Last >= state.First) {
            ASSERT_TRUE(state.Speed.Has(state.First) && state.Speed.Has(state.Last));
        }
        ASSERT_LE(state.Speed.End() - state.Speed.Front(), state.Last - state.First + 2);
        // Images exist for exactly the cars on the road, and they never overtake: north tops
        // rise with the index, south tops fall.
        double expected = state.First;
        float previousTop = 0;
        run.images().ForEachCar(lane, [&](std::int64_t k, const CarRecord& car) {
            ASSERT_EQ(k, expected) << kLaneNames[lane] << " frame " << frame;
            if (k > state.First) {
                ASSERT_LT(Geometry(lane).direction * (car.top - previousTop), 0)
                    << kLaneNames[lane] << " car " << k << " frame " << frame;
            }
            previousTop = car.top;
            expected += 1;
        });
        ASSERT_EQ(expected, state.Last + 1) << kLaneNames[lane] << " frame " << frame;
    }
}

TEST(HeadlessRun, busiestTrafficKeepsTheInvariantsPastIndex32767InBothLanes) {
    VirtualClock clock;
    FixedLevels levels(0, 0);
    const Globals parameters = BusiestParameters();
    HeadlessTraffic run(clock, levels, parameters);
    // At most one car a tick (25 frames of 10 ms): 33000 cars take 825000 frames; twice that
    // means the lanes stopped flowing.
    constexpr std::int64_t kFrameLimit = 2 * 33000 * 25;
    std::int64_t frame = 0;
    while (run.traffic().N.Last < 33000 || run.traffic().S.Last < 33000) {
        ASSERT_LT(frame, kFrameLimit) << "only " << run.traffic().N.Last << " north and "
                                      << run.traffic().S.Last << " south cars came";
        ASSERT_TRUE(run.loop().RunFrame());
        ++frame;
        ExpectInvariants(run, frame);
        if (HasFatalFailure()) {
            return;
        }
    }
    // The lanes kept flowing past the old limit: recent cars have left the road as well.
    EXPECT_GT(run.traffic().N.First, 32800);
    EXPECT_GT(run.traffic().S.First, 32800);
    // Memory followed the cars on the road, not the 33000 that came by.
    for (const Lane lane : kLanes) {
        EXPECT_LE(run.traffic()[lane].Speed.Capacity(), 64u) << kLaneNames[lane];
        EXPECT_LE(run.images().Capacity(lane), 64u) << kLaneNames[lane];
    }
}

TEST(HeadlessRun, theSameSettingsGiveTheSameTraffic) {
    auto runFor = [](int frames) {
        VirtualClock clock(1000);
        FixedLevels levels(3, 7);
        HeadlessTraffic run(clock, levels);
        for (int i = 0; i < frames; ++i) {
            run.loop().RunFrame();
        }
        return std::make_pair(ElementsOf(run.images(), Lane::North),
                              ElementsOf(run.images(), Lane::South));
    };
    const auto once = runFor(3000);
    EXPECT_EQ(once, runFor(3000));
    EXPECT_GT(once.first.size() + once.second.size(), 2u);
}

// Counts the generator's ticks: each tick reads the level of both lanes once.
struct TickCounter : FixedLevels {
    int reads = 0;
    int Level(Lane lane) override {
        ++reads;
        return FixedLevels::Level(lane);
    }
};

TEST(HeadlessRun, theGeneratorTicksFourTimesASecond) {
    VirtualClock clock;
    TickCounter ticks;
    HeadlessTraffic run(clock, ticks);
    for (int frame = 0; frame < 200; ++frame) { // 200 frames of 50 ms: ten seconds
        run.loop().RunFrame();
    }
    ASSERT_EQ(clock.Milliseconds(), 10000);
    EXPECT_EQ(ticks.reads / 2, 40);
}

TEST(HeadlessRun, quietestTrafficAdmitsNoCarAtAll) {
    VirtualClock clock;
    FixedLevels levels(20, 0);
    HeadlessTraffic run(clock, levels);
    for (int i = 0; i < 2000; ++i) {
        run.loop().RunFrame();
    }
    EXPECT_EQ(run.traffic().N.Last, 0);
    EXPECT_GT(run.traffic().S.Last, 30);
}

// The real clock stands still while paused, and goes on from where it stood: the time between is
// no part of what it measures.
TEST(SteadyClock, standsStillWhilePausedAndGoesOnFromThere) {
    SteadyClock clock;
    clock.SleepFor(20);
    clock.Pause();
    const std::int32_t paused = clock.Milliseconds();
    EXPECT_GE(paused, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(clock.Milliseconds(), paused);
    clock.Resume();
    const std::int32_t resumed = clock.Milliseconds();
    EXPECT_GE(resumed, paused);
    EXPECT_LT(resumed, paused + 250); // not the 300 ms it stood still
    clock.SleepFor(20);
    EXPECT_GE(clock.Milliseconds(), resumed + 20);
}

// Every tick reseeds with the time of day, so what matters is the first draws after seeds a
// quarter second apart: they must spread over [0, 1) as evenly as any draws, in every stream.
class SeededRandomStreams : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SeededRandomStreams, firstDrawsAfterSuccessiveTickSeedsAreUniform) {
    SeededRandom random(GetParam());
    const int ticks = 40000;
    int aboveQuarter = 0;
    std::array<int, 10> deciles{};
    for (int tick = 0; tick < ticks; ++tick) {
        random.Reseed(static_cast<float>(36000.0 + tick * 0.25));
        const float r = random.Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        aboveQuarter += r > 0.25f;
        ++deciles[static_cast<std::size_t>(r * 10)];
    }
    EXPECT_NEAR(aboveQuarter / double(ticks), 0.75, 0.01); // level 5 admits three ticks in four
    for (const int count : deciles) {
        EXPECT_NEAR(count, ticks / 10, ticks / 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, SeededRandomStreams, ::testing::Values(0u, 1u, 4294967295u));

// Another stream draws other numbers after the same seeds, and none of them where a neighbouring
// seed of another stream would: a run with another seed is other traffic, not the same traffic
// from another start time. Stream 0 is the one every program takes unless told.
TEST(SeededRandom, streamsShareNoDrawsAndStreamZeroIsTheDefault) {
    SeededRandom fallback;
    SeededRandom zero(0);
    SeededRandom one(1);
    std::set<float> firstsOfZero;
    int same = 0;
    for (int tick = 0; tick < 4000; ++tick) {
        const auto seed = static_cast<float>(36000.0 + tick * 0.25);
        fallback.Reseed(seed);
        zero.Reseed(seed);
        one.Reseed(seed);
        const float first = zero.Next();
        EXPECT_EQ(fallback.Next(), first);
        firstsOfZero.insert(first);
        same += one.Next() == first;
    }
    EXPECT_LE(same, 2);
    int shared = 0;
    for (int tick = 0; tick < 4000; ++tick) {
        one.Reseed(static_cast<float>(36000.0 + tick * 0.25));
        shared += firstsOfZero.count(one.Next()) > 0 ? 1 : 0;
    }
    // Draws of 24 bits: among 4,000 of each, a handful alike by chance, not thousands.
    EXPECT_LE(shared, 10);
}

TEST(SeededRandom, theSameSeedGivesTheSameNumbers) {
    SeededRandom a, b;
    a.Reseed(123.25f);
    b.Reseed(123.25f);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Next(), b.Next());
    }
}

struct PumpRecord {
    VirtualClock clock{kNoonSeconds, 0};
    std::vector<std::int32_t> ticks;
    HeadlessPump<VirtualClock> pump{clock, 250, [this] { ticks.push_back(clock.Milliseconds()); }};
};

TEST(HeadlessPump, aTickDueRunsAtTheNextPumpOncePerPumpAtMost) {
    PumpRecord r;
    r.pump.PumpEvents();
    EXPECT_TRUE(r.ticks.empty());
    r.clock.Advance(260);
    r.pump.PumpEvents();
    r.pump.PumpEvents();
    EXPECT_EQ(r.ticks, std::vector<std::int32_t>{260});
    // Still on the 250 ms grid: the next tick is due at 500.
    r.clock.Advance(239);
    r.pump.PumpEvents();
    EXPECT_EQ(r.ticks.size(), 1u);
    r.clock.Advance(1);
    r.pump.PumpEvents();
    EXPECT_EQ(r.ticks.back(), 500);
}

TEST(HeadlessPump, ticksMissedDuringALongPumpAreNotMadeUp) {
    PumpRecord r;
    r.clock.Advance(2000);
    for (int i = 0; i < 5; ++i) {
        r.pump.PumpEvents();
    }
    EXPECT_EQ(r.ticks.size(), 1u);
    r.clock.Advance(249);
    r.pump.PumpEvents();
    EXPECT_EQ(r.ticks.size(), 1u);
}

TEST(HeadlessPump, waitingSleepsToTheTickOrTheTimeoutWhicheverComesFirst) {
    PumpRecord r;
    r.pump.WaitForEvents(100);
    EXPECT_EQ(r.clock.Milliseconds(), 100);
    EXPECT_TRUE(r.ticks.empty());
    r.pump.WaitForEvents(1000);
    EXPECT_EQ(r.clock.Milliseconds(), 250);
    EXPECT_EQ(r.ticks, std::vector<std::int32_t>{250});
}

// The millisecond counter changes sign after 2^31 ms: a headless run that goes on across it keeps
// its ticks 250 ms apart.
TEST(HeadlessPump, ticksKeepTheirIntervalAcrossTheClocksSignChange) {
    VirtualClock clock(kNoonSeconds, INT32_MAX - 600);
    std::vector<std::int32_t> ticks;
    HeadlessPump<VirtualClock> pump{clock, 250, [&] { ticks.push_back(clock.Milliseconds()); }};
    for (int wait = 0; wait < 8; ++wait) {
        pump.WaitForEvents(1000);
    }
    ASSERT_EQ(ticks.size(), 8u);
    EXPECT_EQ(ticks.front(), INT32_MAX - 350);
    EXPECT_LT(ticks.back(), 0); // past the sign change
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_EQ(static_cast<std::uint32_t>(ticks[i]) - static_cast<std::uint32_t>(ticks[i - 1]),
                  250u)
            << "tick " << i;
    }
}

// On the final types and the virtual clock the frame loop neither pumps between two waits nor
// asks the images for each car of a pass it knows them all for; on the interfaces it does both.
// The cars must come out the same, frame by frame and to the bit: the busiest traffic, the
// defaults' queues, and the slowest cars, some of which stand still.
TEST(HeadlessRun, theLoopOnTheFinalTypesMovesEveryCarAsOnTheInterfaces) {
    for (const auto& [parameters, level] :
         {std::pair{BusiestParameters(), 0}, std::pair{Globals{}, 5},
          std::pair{SlowestCarsParameters(), 1}}) {
        FixedLevels levels(level, level);
        VirtualClock finalClock;
        HeadlessTraffic onFinalTypes(finalClock, levels, parameters);

        VirtualClock clock;
        TrafficState traffic;
        Globals globals = parameters;
        CarImageTable images;
        SeededRandom random;
        CarGenerator generator({traffic, globals, images, random, clock, levels});
        HeadlessPump<VirtualClock> pump(clock, CarGenerator::kTickMs,
                                        [&generator] { generator.CarGen_Timer(); });
        FrameLoop onInterfaces({traffic, globals, images, pump, clock});

        for (std::int64_t frame = 1; frame <= 30000; ++frame) {
            ASSERT_TRUE(onFinalTypes.loop().RunFrame());
            ASSERT_TRUE(onInterfaces.RunFrame());
            for (const Lane lane : kLanes) {
                const LaneState& state = traffic[lane];
                const LaneState& fast = onFinalTypes.traffic()[lane];
                ASSERT_EQ(fast.First, state.First) << kLaneNames[lane] << " frame " << frame;
                ASSERT_EQ(fast.Last, state.Last) << kLaneNames[lane] << " frame " << frame;
                ASSERT_EQ(fast.Current, state.Current) << kLaneNames[lane] << " frame " << frame;
                ASSERT_EQ(ElementsOf(onFinalTypes.images(), lane), ElementsOf(images, lane))
                    << kLaneNames[lane] << " frame " << frame;
                for (CarIndex k = state.First; k <= state.Last; ++k) {
                    ASSERT_EQ(fast.Speed[k], state.Speed[k])
                        << kLaneNames[lane] << " car " << k << " frame " << frame;
                }
            }
        }
        EXPECT_GT(traffic.N.Last + traffic.S.Last, 20) << "level " << level;
    }
}

TEST(VirtualClock, timeOfDayFollowsTheStartAndWrapsAtMidnight) {
    VirtualClock clock(86399.5);
    clock.Advance(1000);
    EXPECT_FLOAT_EQ(clock.SecondsSinceMidnight(), 0.5f);
}

} // namespace
} // namespace tiko::testing
