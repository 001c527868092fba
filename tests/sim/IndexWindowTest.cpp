// SPDX-License-Identifier: MIT
// The ring behind the cars on the road, checked against a plain map of the same indices, and the
// speed slots kept in it.
#include "sim/IndexWindow.h"

#include "sim/TrafficState.h"

#include <gtest/gtest.h>
#include <map>

namespace tiko::testing {
namespace {

void ExpectHolds(const IndexWindow<std::int64_t>& window,
                 const std::map<std::int64_t, std::int64_t>& expected) {
    ASSERT_EQ(window.Size(), expected.size());
    ASSERT_EQ(window.Front(), expected.begin()->first);
    for (const auto& [k, value] : expected) {
        ASSERT_TRUE(window.Contains(k)) << k;
        EXPECT_EQ(window[k], value) << "index " << k;
    }
    EXPECT_FALSE(window.Contains(window.Front() - 1));
    EXPECT_FALSE(window.Contains(window.End()));
}

// Cars come and go, so the run of indices wraps round the ring; growing it then must keep every
// value, the oldest ones first among them.
TEST(IndexWindow, growingWhileWrappedKeepsEveryValueReadableOldestFirst) {
    IndexWindow<std::int64_t> window;
    std::map<std::int64_t, std::int64_t> expected;
    window.Restart(1);
    for (std::int64_t k = 1; k <= 14; ++k) {
        window.ExtendTo(k, k * 100);
        expected[k] = k * 100;
    }
    const std::size_t capacity = window.Capacity();
    // Drop the oldest and add as many: the run now wraps past the ring's end.
    for (std::int64_t k = 15; k <= 24; ++k) {
        window.DropFront();
        expected.erase(expected.begin());
        window.ExtendTo(k, k * 100);
        expected[k] = k * 100;
    }
    ASSERT_EQ(window.Capacity(), capacity);
    ASSERT_GT(window.Front() % static_cast<std::int64_t>(capacity),
              (window.End() - 1) % static_cast<std::int64_t>(capacity));
    ExpectHolds(window, expected);
    // Grow past the capacity while wrapped.
    for (std::int64_t k = 25; k <= 60; ++k) {
        window.ExtendTo(k, k * 100);
        expected[k] = k * 100;
    }
    EXPECT_GT(window.Capacity(), capacity);
    ExpectHolds(window, expected);
}

TEST(IndexWindow, droppingBelowAnIndexHandsOnTheOldestFirstAndRestartsWhenEmpty) {
    IndexWindow<std::int64_t> window;
    window.Restart(5);
    window.ExtendTo(9, 7);
    std::vector<std::int64_t> gone;
    window.DropBelow(8, [&](std::int64_t k, std::int64_t) { gone.push_back(k); });
    EXPECT_EQ(gone, (std::vector<std::int64_t>{5, 6, 7}));
    EXPECT_EQ(window.Front(), 8);
    gone.clear();
    window.DropBelow(30, [&](std::int64_t k, std::int64_t) { gone.push_back(k); });
    EXPECT_EQ(gone, (std::vector<std::int64_t>{8, 9}));
    EXPECT_TRUE(window.Empty());
    EXPECT_EQ(window.Front(), 30);
}

// Whoever follows the speeds looks again only when the count of changes moves: a speed written
// anew, or a slot made at 0 and set to 0, changes nothing; any other value does.
TEST(SpeedSlots, countAChangeOnlyWhereASpeedBecomesAnother) {
    SpeedSlots speeds;
    speeds.GrowTo(3);
    speeds.Set(1, 0);
    EXPECT_EQ(speeds.Changes(), 0u);
    speeds.Set(2, 40);
    speeds.Set(3, 40);
    EXPECT_EQ(speeds.Changes(), 2u);
    speeds.Set(3, 40);
    speeds.Set(2, 40);
    EXPECT_EQ(speeds.Changes(), 2u);
    speeds.Set(3, 39);
    EXPECT_EQ(speeds.Changes(), 3u);
    EXPECT_EQ(speeds[3], 39);
}

// What the frame loop asks before a pass, against each slot's own answer: every car of the pass
// has one, and the newest car's follower none.
TEST(SpeedSlots, sayWhetherAPassHoldsExactlyItsCars) {
    SpeedSlots speeds;
    speeds.GrowTo(6);
    speeds.DropBelow(3);
    for (CarIndex first = 1; first <= 8; ++first) {
        for (CarIndex last = first - 1; last <= 8; ++last) {
            bool all = true;
            for (CarIndex k = first; k <= last; ++k) {
                all = all && speeds.Has(k);
            }
            EXPECT_EQ(speeds.HoldsExactly(first, last), all && !speeds.Has(last + 1))
                << "cars " << first << " to " << last;
        }
    }
}

} // namespace
} // namespace tiko::testing
