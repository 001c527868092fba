// SPDX-License-Identifier: MIT
#include "sim/CarImageTable.h"

#include "tests/support/SimFakes.h"

#include <gtest/gtest.h>
#include <vector>

namespace tiko::testing {
namespace {

// Exercises the per-lane table of car images through its public calls and through ElementsOf,
// which gives a lane's elements keyed by index. Index 0 in each lane is the invisible template,
// present from the start, and created cars take positive indices beside it. Each test builds its
// own table, so no state passes from one to another. Outcomes are checked as CarImageError values,
// and the queries also carry a value next to their error.
TEST(CarImageTable, startsWithOnlyTheTwoInvisibleTemplates) {
    CarImageTable images;
    for (const Lane lane : kLanes) {
        ASSERT_EQ(ElementsOf(images, lane).size(), 1u);
        const CarRecord element = ElementsOf(images, lane).at(0);
        EXPECT_EQ(element.left, Geometry(lane).templateLeft);
        EXPECT_EQ(element.top, Geometry(lane).templateTop);
        EXPECT_FALSE(element.visible);
        EXPECT_FALSE(element.cell.has_value());
    }
}

TEST(CarImageTable, createCopiesTheTemplateAndRefusesAnExistingElement) {
    CarImageTable images;
    ASSERT_EQ(images.CreateCar(Lane::South, 3), CarImageError::None);
    // The position expected below is the South template's own, since nothing has moved the new
    // element yet.
    const CarRecord copy = ElementsOf(images, Lane::South).at(3);
    EXPECT_EQ(copy.top, 6600);
    EXPECT_EQ(copy.left, 720);
    EXPECT_FALSE(copy.visible);
    EXPECT_EQ(images.CreateCar(Lane::South, 3), CarImageError::ElementExists);
    // Index 0 is refused although no car was created there, because the template already occupies
    // it.
    EXPECT_EQ(images.CreateCar(Lane::South, 0), CarImageError::ElementExists);
}

TEST(CarImageTable, everyOperationOnAMissingElementFailsAsMissingAndChangesNothing) {
    CarImageTable images;
    // A copy taken before the failing calls, so the last comparison would reveal an element
    // created or altered by any of them.
    const auto before = ElementsOf(images, Lane::North);
    EXPECT_EQ(images.SetCarLeft(Lane::North, 1, 5), CarImageError::MissingElement);
    EXPECT_EQ(images.SetCarTop(Lane::North, 1, 5), CarImageError::MissingElement);
    EXPECT_EQ(images.GetCarTop(Lane::North, 1).error, CarImageError::MissingElement);
    EXPECT_EQ(images.ShowCar(Lane::North, 1), CarImageError::MissingElement);
    EXPECT_EQ(images.SetCarCell(Lane::North, 1, 2), CarImageError::MissingElement);
    EXPECT_EQ(images.DestroyCar(Lane::North, 1), CarImageError::MissingElement);
    // Asking about a missing car is not an error: the call succeeds and answers false, unlike the
    // operations above.
    const auto exists = images.CarExists(Lane::North, 1);
    EXPECT_TRUE(exists.ok());
    EXPECT_FALSE(exists.value);
    EXPECT_EQ(ElementsOf(images, Lane::North), before);
}

TEST(CarImageTable, indicesPastTheOld16BitLimitWorkLikeAnyOther) {
    CarImageTable images;
    // 32767 is the largest signed 16-bit value and 32768 the first beyond it; 70000 would not fit
    // even unsigned, and cut to 16 bits would become 4464.
    for (const CarIndex k : {32767, 32768, 70000}) {
        ASSERT_EQ(images.CreateCar(Lane::North, k), CarImageError::None) << k;
        EXPECT_EQ(images.SetCarTop(Lane::North, k, 100), CarImageError::None);
        EXPECT_EQ(images.GetCarTop(Lane::North, k).value, 100);
    }
}

TEST(CarImageTable, aNegativeIndexNamesNoElementEvenForExists) {
    CarImageTable images;
    for (const CarIndex k : {-1, -70000}) {
        EXPECT_EQ(images.CarExists(Lane::North, k).error, CarImageError::IndexOutOfRange);
        EXPECT_EQ(images.CreateCar(Lane::North, k), CarImageError::IndexOutOfRange);
        EXPECT_EQ(images.GetCarTop(Lane::North, k).error, CarImageError::IndexOutOfRange);
    }
}

// What the frame loop asks before a pass, against what each car's own image says: the cars with
// an image are those of the pass and no others. Lanes with a car never created in the middle, one
// beyond the pass, cars gone from the front, and none at all.
TEST(CarImageTable, saysWhetherItsCarsAreExactlyThoseOfAPass) {
    const std::vector<std::vector<CarIndex>> shapes = {
        {}, {1}, {1, 2, 3}, {1, 2, 4}, {5, 6, 7, 8}, {2, 3, 4, 40},
    };
    for (const auto& created : shapes) {
        CarImageTable images;
        for (const CarIndex k : created) {
            ASSERT_EQ(images.CreateCar(Lane::North, k), CarImageError::None);
        }
        // Turns {5, 6, 7, 8} into {6, 7, 8}, the case of a car gone from the front. The other
        // shapes have no car 5, so there the call changes nothing and its result is ignored.
        images.DestroyCar(Lane::North, 5);
        for (CarIndex first = 1; first <= 9; ++first) {
            // Starting at first - 1 includes the empty pass, which matches only when the lane has
            // no cars.
            for (CarIndex last = first - 1; last <= 9; ++last) {
                bool exactly = true;
                // Scanning to 50 takes in car 40, which lies beyond every pass tried; starting at
                // 1 leaves out the template.
                for (CarIndex k = 1; k <= 50; ++k) {
                    // With {1, 2, 4}, the pass 1 to 3 fails at the missing car 3, and 1 to 2 fails
                    // because car 4 exists outside it.
                    exactly = exactly &&
                              images.CarExists(Lane::North, k).value == (first <= k && k <= last);
                }
                EXPECT_EQ(images.HoldsExactly(Lane::North, first, last), exactly)
                    << ::testing::PrintToString(created) << " cars " << first << " to " << last;
            }
        }
    }
}

TEST(CarImageTable, listsElementsInIndexOrderWithTheirRecords) {
    CarImageTable images;
    // Created out of order on purpose, so that a listing in order of creation would fail.
    for (const CarIndex k : {12, 2, 7}) {
        images.CreateCar(Lane::North, k);
    }
    images.SetCarTop(Lane::North, 7, 1234.5f);
    images.ShowCar(Lane::North, 7);
    images.SetCarCell(Lane::North, 7, 6);
    std::vector<std::int64_t> order;
    for (const auto& [index, record] : ElementsOf(images, Lane::North)) {
        order.push_back(index);
    }
    // The template is listed too, ahead of the cars.
    EXPECT_EQ(order, (std::vector<std::int64_t>{0, 2, 7, 12}));
    const CarRecord seven = ElementsOf(images, Lane::North).at(7);
    EXPECT_EQ(seven.top, 1234.5f);
    EXPECT_TRUE(seven.visible);
    EXPECT_EQ(seven.cell, 6);
}

} // namespace
} // namespace tiko::testing
