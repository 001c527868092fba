// SPDX-License-Identifier: MIT
#include "tests/sim/TrafficFixture.h"

namespace tiko::testing {
namespace {

using CarGeneratorTest = TrafficFixture;

constexpr float kAdmit = 0.99f; // above every level below 20, so the lane is admitted
constexpr float kRefuse = 0.0f;

TEST_F(CarGeneratorTest, firstAdmittedTickPlacesCarOneAtEachEntry) {
    globals.BaseSpeed = 40;
    random.numbers = {kAdmit, 0.5f, 0.1f, kAdmit, 0.99f, 0.98f};
    generator.CarGen_Timer();
    const CarRecord north = images.ElementsOf(Lane::North).at(1);
    EXPECT_EQ(north.left, 120);
    EXPECT_EQ(north.top, 7080);
    EXPECT_TRUE(north.visible);
    EXPECT_EQ(north.cell, 3);             // floor(7 * 0.5)
    EXPECT_EQ(Speed(Lane::North, 1), 45); // floor(50 * 0.1) + BaseSpeed
    const CarRecord south = images.ElementsOf(Lane::South).at(1);
    EXPECT_EQ(south.left, 720);
    EXPECT_EQ(south.top, -480);
    EXPECT_EQ(south.cell, 6);
    EXPECT_EQ(Speed(Lane::South, 1), 89);
    EXPECT_EQ(Speed(Lane::North, 0), 0);
    EXPECT_EQ(random.reseeds, 1);
}

TEST_F(CarGeneratorTest, drawsTwoNumbersPerTickAndTwoMorePerCar) {
    random.numbers = {kRefuse, kRefuse};
    generator.CarGen_Timer();
    EXPECT_EQ(random.draws, 2);
    random.draws = 0;
    random.numbers = {kAdmit, 0.5f, 0.5f, kRefuse};
    generator.CarGen_Timer();
    EXPECT_EQ(random.draws, 4);
}

struct AdmissionCase {
    int level;
    float r;
    bool admitted;
};

std::ostream& operator<<(std::ostream& out, const AdmissionCase& c) {
    return out << "level " << c.level << " draw " << c.r;
}

class Admission : public TrafficFixture, public ::testing::WithParamInterface<AdmissionCase> {};

TEST_P(Admission, laneIsAdmittedWhenLevelOverTwentyIsBelowTheDraw) {
    const AdmissionCase c = GetParam();
    levels.north = c.level;
    random.numbers = {c.r, 0.5f, 0.5f, kRefuse};
    generator.CarGen_Timer();
    EXPECT_EQ(traffic.N.Last, c.admitted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, Admission,
                         ::testing::Values(AdmissionCase{0, 0.0f, false}, // a draw of exactly 0
                                           AdmissionCase{0, 1e-7f, true},
                                           AdmissionCase{5, 0.25f, false},
                                           AdmissionCase{5, 0.2500001f, true},
                                           AdmissionCase{20, 0.9999999f, false}));

struct EntryCase {
    Lane lane;
    float newestTop;
    bool admitted;
};

std::ostream& operator<<(std::ostream& out, const EntryCase& c) {
    return out << kLaneNames[c.lane] << " newest top " << c.newestTop;
}

class EntryTest : public TrafficFixture, public ::testing::WithParamInterface<EntryCase> {};

// With SafeDistance 1750 the north entry is clear at tops up to 4850, the south from 1750 on.
TEST_P(EntryTest, newestCarMustHaveClearedTheEntryIncludingEquality) {
    const EntryCase c = GetParam();
    globals.SafeDistance = 1750;
    AddCar(c.lane, c.newestTop, 50);
    levels = FixedLevels(c.lane == Lane::North ? 0 : 20, c.lane == Lane::South ? 0 : 20);
    random.numbers = {kAdmit, 0.5f, 0.5f, kAdmit, 0.5f, 0.5f};
    generator.CarGen_Timer();
    EXPECT_EQ(traffic[c.lane].Last, c.admitted ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(AtTheThreshold, EntryTest,
                         ::testing::Values(EntryCase{Lane::North, 4850, true},
                                           EntryCase{Lane::North, 4851, false},
                                           EntryCase{Lane::South, 1750, true},
                                           EntryCase{Lane::South, 1749, false}));

TEST_F(CarGeneratorTest, aLaneWhoseNewestCarWasRetiredGetsTheNextCarAtOnce) {
    AddCar(Lane::North, 7080, 50); // would block the entry if it were still there
    images.DestroyCar(Lane::North, 1);
    traffic.N.First = 2;
    random.numbers = {kAdmit, 0.5f, 0.5f, kRefuse};
    generator.CarGen_Timer();
    EXPECT_EQ(traffic.N.Last, 2);
}

TEST_F(CarGeneratorTest, aCarOfSpeedZeroHoldsItsLaneForGood) {
    globals.BaseSpeed = 0;
    random.numbers = {kAdmit, 0.5f, 0.0f, kRefuse};
    generator.CarGen_Timer();
    ASSERT_EQ(Speed(Lane::North, 1), 0);
    for (int frame = 0; frame < 50; ++frame) {
        loop.RunFrame();
        random.numbers = {kAdmit, 0.5f, 0.5f, kRefuse};
        generator.CarGen_Timer();
    }
    EXPECT_EQ(traffic.N.Last, 1);
}

TEST_F(CarGeneratorTest, newBaseSpeedAppliesOnlyToCarsCreatedAfterIt) {
    random.numbers = {kAdmit, 0.5f, 0.0f, kRefuse};
    generator.CarGen_Timer();
    globals.BaseSpeed = 80;
    images.DestroyCar(Lane::North, 1);
    random.numbers = {kAdmit, 0.5f, 0.0f, kRefuse};
    generator.CarGen_Timer();
    EXPECT_EQ(Speed(Lane::North, 1), 40);
    EXPECT_EQ(Speed(Lane::North, 2), 80);
}

// Where a tick goes on when a step fails: the lane's state after one admitted north tick.
struct FailureCase {
    const char* name;
    std::set<ImageOp> failing;
    double lastN;             // the north index after the tick
    bool imageCreated;        // car 1 exists
    std::optional<float> top; // where car 1 stands, if it exists
    bool visible;
    std::optional<int> cell;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
}

class GeneratorFailure : public TrafficFixture,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GeneratorFailure, aFailingStepIsSkippedAndTheTickGoesOnAsTheTableSays) {
    const FailureCase c = GetParam();
    images.failing = c.failing;
    random.numbers = {kAdmit, 0.5f, 0.2f, kRefuse};
    generator.CarGen_Timer();
    EXPECT_EQ(traffic.N.Last, c.lastN);
    const auto& elements = images.ElementsOf(Lane::North);
    ASSERT_EQ(elements.count(1) == 1, c.imageCreated);
    if (c.imageCreated) {
        EXPECT_EQ(elements.at(1).top, *c.top);
        EXPECT_EQ(elements.at(1).visible, c.visible);
        EXPECT_EQ(elements.at(1).cell, c.cell);
    }
    if (c.lastN == 1) {
        EXPECT_EQ(Speed(Lane::North, 1), 50); // the slot is written whatever the image steps did
    }
    EXPECT_EQ(random.draws, c.lastN == 1 ? 4 : 2); // the south lane is still examined
}

INSTANTIATE_TEST_SUITE_P(
    Table, GeneratorFailure,
    ::testing::Values(
        FailureCase{"none", {}, 1, true, 7080, true, 3},
        // A failing existence check leaves the flag clear, so the entry test reads the template.
        FailureCase{"exists", {ImageOp::Exists}, 1, true, 7080, true, 3},
        // A failing entry test gives the lane no car on this tick.
        FailureCase{"entryTest", {ImageOp::GetTop}, 0, false, {}, false, {}},
        // A failed creation still advances the index and writes the speed slot.
        FailureCase{"create", {ImageOp::Create}, 1, false, {}, false, {}},
        FailureCase{"place", {ImageOp::SetTop}, 1, true, 0, true, 3},
        FailureCase{"show", {ImageOp::Show}, 1, true, 7080, false, 3},
        // The car keeps its template's picture.
        FailureCase{"picture", {ImageOp::Cell}, 1, true, 7080, true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarGeneratorTest, afterAFailedCreationTheNextCarComesWithoutAnEntryTest) {
    images.failing = {ImageOp::Create};
    random.numbers = {kAdmit, 0.5f, 0.5f, kRefuse};
    generator.CarGen_Timer();
    images.failing.clear();
    images.failing = {ImageOp::GetTop}; // would refuse the car if the entry test were made
    random.numbers = {kAdmit, 0.5f, 0.5f, kRefuse};
    generator.CarGen_Timer();
    EXPECT_EQ(traffic.N.Last, 2);
}

} // namespace
} // namespace tiko::testing
