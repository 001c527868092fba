// SPDX-License-Identifier: MIT
#include "tests/sim/TrafficFixture.h"

namespace tiko::testing {
namespace {

using FrameLoopTest = TrafficFixture;

TEST_F(FrameLoopTest, withBothLanesEmptyAFrameIsTheWaitAlone) {
    globals.FrameDelay = 50;
    loop.RunFrame();
    EXPECT_EQ(pump.pumps, 2); // the wait's first pump, then the one after its blocking wait
    EXPECT_EQ(clock.now, 50);
}

TEST_F(FrameLoopTest, carsMoveByTheirSpeedInTheirDirection) {
    const double north = AddCar(Lane::North, 7080, 45);
    const double south = AddCar(Lane::South, -480, 60);
    loop.RunFrame();
    EXPECT_EQ(Top(Lane::North, north), 7035);
    EXPECT_EQ(Top(Lane::South, south), -420);
}

struct FollowerCase {
    Lane lane;
    float leaderTop;   // before the move
    float followerTop; // the follower has not moved when it is compared
    bool takesOver;
};

std::ostream& operator<<(std::ostream& out, const FollowerCase& c) {
    return out << kLaneNames[c.lane] << " leader " << c.leaderTop << " follower " << c.followerTop;
}

class FollowerRule : public TrafficFixture, public ::testing::WithParamInterface<FollowerCase> {};

// The leader moves 100 twips first; the follower is compared with where the leader now is.
TEST_P(FollowerRule, followerCloserThanSafeDistanceTakesTheSpeedAhead) {
    const FollowerCase c = GetParam();
    globals.SafeDistance = 1750;
    const double leader = AddCar(c.lane, c.leaderTop, 100);
    const double follower = AddCar(c.lane, c.followerTop, 120);
    loop.RunFrame();
    EXPECT_EQ(Speed(c.lane, follower), c.takesOver ? 100 : 120);
    EXPECT_EQ(Speed(c.lane, leader), 100);
}

INSTANTIATE_TEST_SUITE_P(AtTheThreshold, FollowerRule,
                         ::testing::Values(FollowerCase{Lane::North, 3000, 4650,
                                                        false}, // exactly SafeDistance behind
                                           FollowerCase{Lane::North, 3000, 4649, true},
                                           FollowerCase{Lane::South, 3000, 1350, false},
                                           FollowerCase{Lane::South, 3000, 1351, true}));

struct ExitCase {
    Lane lane;
    float topAfterMove;
    bool retired;
};

std::ostream& operator<<(std::ostream& out, const ExitCase& c) {
    return out << kLaneNames[c.lane] << " top " << c.topAfterMove;
}

class ExitRule : public TrafficFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitRule, carIsRetiredOnlyOnceStrictlyPastTheExitLine) {
    const ExitCase c = GetParam();
    const float speed = 10;
    const float start = c.topAfterMove - Geometry(c.lane).direction * speed;
    const double car = AddCar(c.lane, start, speed);
    loop.RunFrame();
    EXPECT_EQ(images.CarExists(c.lane, car).value, !c.retired);
    EXPECT_EQ(traffic[c.lane].First, c.retired ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(AtTheThreshold, ExitRule,
                         ::testing::Values(ExitCase{Lane::North, -480, false},
                                           ExitCase{Lane::North, -481, true},
                                           ExitCase{Lane::South, 7445, false},
                                           ExitCase{Lane::South, 7446, true}));

TEST_F(FrameLoopTest, twoCarsLeavingInOneFrameAreBothRetiredOldestFirst) {
    AddCar(Lane::North, -470, 30);
    AddCar(Lane::North, -460, 30);
    std::vector<double> firstAtEachPump;
    pump.onPump = [&] { firstAtEachPump.push_back(traffic.N.First); };
    loop.RunFrame();
    EXPECT_EQ(traffic.N.First, 3);
    EXPECT_EQ(images.ElementsOf(Lane::North).size(), 1u);
    // The older car was gone by the time the newer one was stepped.
    EXPECT_EQ(firstAtEachPump.at(1), 2);
}

TEST_F(FrameLoopTest, aQueueTakesItsLeadersSpeedWithinOneFrame) {
    const double leader = AddCar(Lane::South, 5000, 10);
    AddCar(Lane::South, 4000, 50);
    AddCar(Lane::South, 3000, 70);
    const double last = AddCar(Lane::South, 2000, 90);
    loop.RunFrame();
    for (double k = leader; k <= last; ++k) {
        EXPECT_EQ(Speed(Lane::South, k), 10) << "car " << k;
    }
    // Each follower moved with the speed it had just taken over, so the spacing is kept.
    EXPECT_EQ(Top(Lane::South, last), 2010);
}

TEST_F(FrameLoopTest, aCarAdmittedDuringThePassWaitsForTheNextFrame) {
    globals.SafeDistance = 1750;
    const double newest = AddCar(Lane::North, 5400, 60);
    bool admitted = false;
    pump.onPump = [&] {
        if (!admitted) {
            admitted = true;
            AddCar(Lane::North, 7080, 90);
        }
    };
    loop.RunFrame();
    EXPECT_EQ(Top(Lane::North, newest + 1), 7080);
    // The follower test of the pass's newest car ran against the newcomer, which was far away.
    EXPECT_EQ(Speed(Lane::North, newest + 1), 90);
    loop.RunFrame();
    EXPECT_EQ(Top(Lane::North, newest + 1), 6990);
}

TEST_F(FrameLoopTest, theNewestCarOfThePassHasNoFollowerAndKeepsItsSpeed) {
    const double car = AddCar(Lane::North, 4000, 60);
    loop.RunFrame();
    EXPECT_FALSE(traffic.N.Speed.Has(car + 1));
    EXPECT_EQ(Speed(Lane::North, car), 60);
}

TEST_F(FrameLoopTest, aCarOfSpeedZeroStaysWhereItIs) {
    const double car = AddCar(Lane::North, 7080, 0);
    for (int frame = 0; frame < 5; ++frame) {
        loop.RunFrame();
    }
    EXPECT_EQ(Top(Lane::North, car), 7080);
}

TEST_F(FrameLoopTest, aNewFrameDelayAppliesAtTheNextPollOfTheWait) {
    globals.FrameDelay = 50;
    pump.onPump = [&] {
        if (clock.now >= 50) {
            globals.FrameDelay = 90;
        }
    };
    loop.RunFrame();
    EXPECT_EQ(clock.now, 90);
}

TEST_F(FrameLoopTest, passesLongerThanTheDelayStillPumpOnceThenEndTheFrame) {
    AddCar(Lane::North, 5000, 10);
    pump.onPump = [&] { clock.now += 100; };
    loop.RunFrame();
    EXPECT_EQ(pump.waits, 0);
    EXPECT_EQ(pump.pumps, 2); // one per car, one for the wait
}

struct ClockCase {
    std::int32_t frameStart;
    std::int16_t delay;
};

std::ostream& operator<<(std::ostream& out, const ClockCase& c) {
    return out << "start " << c.frameStart << " delay " << c.delay;
}

class WaitAcrossTheClock : public TrafficFixture,
                           public ::testing::WithParamInterface<ClockCase> {};

// Elapsed time is measured modulo 2^32, so no frame ends early or stalls at the sign change.
TEST_P(WaitAcrossTheClock, frameLastsExactlyItsDelay) {
    const ClockCase c = GetParam();
    clock.now = c.frameStart;
    globals.FrameDelay = c.delay;
    std::vector<std::int32_t> seen;
    pump.onPump = [&] { seen.push_back(clock.now); };
    loop.RunFrame();
    EXPECT_EQ(static_cast<std::uint32_t>(clock.now) - static_cast<std::uint32_t>(c.frameStart),
              static_cast<std::uint32_t>(c.delay));
    EXPECT_EQ(seen.front(), c.frameStart);
}

INSTANTIATE_TEST_SUITE_P(SignChange, WaitAcrossTheClock,
                         ::testing::Values(ClockCase{2147483600, 50}, ClockCase{-5, 30},
                                           ClockCase{2147483647, 10}, ClockCase{-1, 90}));

TEST_F(FrameLoopTest, aStopRequestedInAPumpEndsTheFrameBeforeItsNextStep) {
    const double first = AddCar(Lane::North, 5000, 10);
    const double second = AddCar(Lane::North, 3000, 10);
    pump.onPump = [&] { loop.RequestStop(); };
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_EQ(Top(Lane::North, first), 4990);
    EXPECT_EQ(Top(Lane::North, second), 3000);
    EXPECT_EQ(pump.pumps, 1);
}

// Frames follow one another until a pump asks the loop to stop; it returns right after that
// pump, without waiting out the frame.
TEST_F(FrameLoopTest, runsFramesUntilAStopIsRequestedInsideAPump) {
    globals.FrameDelay = 50;
    int pumps = 0;
    pump.onPump = [&] {
        if (++pumps == 7) { // the first pump of the fourth frame's wait
            loop.RequestStop();
        }
    };
    loop.RunTraffic();
    EXPECT_EQ(pumps, 7);
    EXPECT_EQ(clock.now, 150);
    EXPECT_TRUE(loop.StopRequested());
}

TEST_F(FrameLoopTest, aFollowerWithoutAnImageButWithASlotTakesTheSpeed) {
    // A failed creation leaves the newest car with a speed slot but no image.
    const double car = AddCar(Lane::North, 4000, 60);
    traffic.N.Last += 1;
    traffic.N.Speed.GrowTo(traffic.N.Last);
    traffic.N.Speed.Set(traffic.N.Last, 90);
    loop.RunFrame();
    EXPECT_EQ(Speed(Lane::North, car + 1), 60);
}

// A test that cannot be made for want of an image counts as met: the car is no obstacle to its
// follower, which takes its speed, and it counts as having left the road.
TEST_F(FrameLoopTest, aCarWhoseImageVanishedPassesItsSpeedBackAndCountsAsGone) {
    const double ahead = AddCar(Lane::North, 3000, 10);
    const double vanished = AddCar(Lane::North, 5000, 20);
    const double behind = AddCar(Lane::North, 7000, 30);
    images.DestroyCar(Lane::North, vanished);
    loop.RunFrame();
    EXPECT_EQ(Top(Lane::North, ahead), 2990);
    // The car ahead's speed went into the vanished car's slot, and from there to the one behind.
    EXPECT_EQ(Speed(Lane::North, behind), 10);
    EXPECT_EQ(Top(Lane::North, behind), 6990);
    EXPECT_EQ(traffic.N.First, 2); // only the vanished car was counted out
    EXPECT_EQ(pump.pumps, 5);      // one per car, two in the wait
}

TEST_F(FrameLoopTest, aMoveThatFailsLeavesTheCarWhereItIsAndTheOtherRulesStillRun) {
    const double ahead = AddCar(Lane::South, 3000, 10);
    const double close = AddCar(Lane::South, 2000, 40); // closer than SafeDistance 1750 behind
    const double leaving = AddCar(Lane::North, -481, 10);
    images.failing = {ImageOp::SetTop};
    loop.RunFrame();
    EXPECT_EQ(Top(Lane::South, ahead), 3000);
    EXPECT_EQ(Top(Lane::South, close), 2000);
    EXPECT_EQ(Speed(Lane::South, close), 10);
    EXPECT_FALSE(images.CarExists(Lane::North, leaving).value); // already past the exit
    EXPECT_EQ(traffic.N.First, 2);
}

TEST_F(FrameLoopTest, unreadablePositionsCountEveryCarAsCloseAndGone) {
    AddCar(Lane::North, 3000, 10);
    const double second = AddCar(Lane::North, 6000, 50);
    images.failing = {ImageOp::GetTop};
    std::vector<double> secondSpeedAtEachPump;
    pump.onPump = [&] {
        if (traffic.N.Speed.Has(second)) {
            secondSpeedAtEachPump.push_back(Speed(Lane::North, second));
        }
    };
    loop.RunFrame();
    ASSERT_FALSE(secondSpeedAtEachPump.empty());
    EXPECT_EQ(secondSpeedAtEachPump.front(), 10); // taken over when the first car was stepped
    EXPECT_EQ(traffic.N.First, 3);
    images.failing.clear();
    EXPECT_EQ(images.ElementsOf(Lane::North).size(), 1u); // the template alone
}

} // namespace
} // namespace tiko::testing
