// SPDX-License-Identifier: MIT
// The positions' round trip through the store around the options dialog, without a window.
#include "settings/PositionKeeper.h"

#include "tests/support/MemoryPositionStore.h"

#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

SliderPositions WithTrafficN(int level) {
    SliderPositions positions;
    positions.SetPosition(Slider::TrafficN, level);
    return positions;
}

TEST(PositionKeeper, readsOnceUntilASaveAndAfreshAfterIt) {
    MemoryPositionStore store;
    store.stored = WithTrafficN(3);
    PositionKeeper keeper(store, [](const QString&) {});
    EXPECT_TRUE(keeper.Load());
    EXPECT_FALSE(keeper.Load());
    EXPECT_EQ(store.reads, 1);
    EXPECT_EQ(keeper.positions().Position(Slider::TrafficN), 3);

    keeper.positions().SetPosition(Slider::TrafficN, 11);
    EXPECT_TRUE(keeper.Save().ok);
    EXPECT_EQ(store.stored->Position(Slider::TrafficN), 11);
    store.stored->SetPosition(Slider::TrafficN, 17); // another program saved meanwhile
    EXPECT_TRUE(keeper.Load());
    EXPECT_EQ(store.reads, 2);
    EXPECT_EQ(keeper.positions().Position(Slider::TrafficN), 17);
}

TEST(PositionKeeper, aFailedSaveKeepsTheUsersChoiceUntilASaveSucceeds) {
    MemoryPositionStore store;
    store.stored = WithTrafficN(3);
    PositionKeeper keeper(store, [](const QString&) {});
    keeper.Load();
    keeper.positions().SetPosition(Slider::TrafficN, 20);
    store.refusal = "the disk is full";
    const SaveResult failed = keeper.Save();
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.reason, "the disk is full");

    EXPECT_TRUE(keeper.Load());
    EXPECT_EQ(store.reads, 1); // nothing read over the user's choice
    EXPECT_EQ(keeper.positions().Position(Slider::TrafficN), 20);

    store.refusal.clear();
    EXPECT_TRUE(keeper.Save().ok);
    EXPECT_EQ(store.stored->Position(Slider::TrafficN), 20);
    keeper.Load();
    EXPECT_EQ(store.reads, 2);
}

// A store that knows only some settings: what it does not set stands at the design position,
// whatever the positions were before, as in a dialog loaded anew.
class PartialStore : public MemoryPositionStore {
  public:
    QStringList ReadPositions(SliderPositions& positions) const override {
        ++reads;
        positions.SetPosition(Slider::Speed, 9);
        return {};
    }
};

TEST(PositionKeeper, eachLoadStartsFromTheDesignPositions) {
    PartialStore store;
    PositionKeeper keeper(store, [](const QString&) {});
    keeper.Load();
    keeper.positions().SetPosition(Slider::TrafficN, 20);
    keeper.Save();
    keeper.Load();
    EXPECT_EQ(keeper.positions().Position(Slider::Speed), 9);
    EXPECT_EQ(keeper.positions().Position(Slider::TrafficN), 5); // its design position
}

// The window reads after every close of the dialog; a file that cannot be read is said once, and
// a new problem when it comes.
TEST(PositionKeeper, tellsEachProblemOfTheReadsOncePerRun) {
    MemoryPositionStore store;
    store.problems = {"the file is a folder"};
    QStringList told;
    PositionKeeper keeper(store, [&](const QString& problem) { told << problem; });
    for (int close = 0; close < 3; ++close) {
        keeper.Load();
        keeper.Save();
    }
    EXPECT_EQ(told, QStringList{"the file is a folder"});
    store.problems << "the disk is gone";
    keeper.Load();
    EXPECT_EQ(told, (QStringList{"the file is a folder", "the disk is gone"}));
}

} // namespace
} // namespace tiko::testing
