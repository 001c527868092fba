// SPDX-License-Identifier: MIT
#include "settings/SettingText.h"

#include <gtest/gtest.h>

namespace tiko {
namespace {

struct TextCase {
    const char* text;
    // Empty where the text is refused, which is not the same as position 0: "-0.5" yields 0, "-"
    // yields nothing.
    std::optional<std::int32_t> position;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    // The quotes make blanks visible in a failure's output, so the empty text and the three spaces
    // can be told apart.
    return out << '"' << c.text << '"';
}

class ParsePositionTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ParsePositionTest, storedTextBecomesAWholeNumberOrIsRefused) {
    EXPECT_EQ(ParsePosition(GetParam().text), GetParam().position);
}

// A half goes to the even neighbour: 2.5 becomes 2, 3.5 becomes 4. Digits too fine for a double
// still count, so 2.5000000000000000001 lies above the half and gives 3. The same rule decides at
// the limits: 2147483647.5 would become 2147483648 and is refused, while -2147483648.5 becomes
// -2147483648 and fits.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePositionTest,
    ::testing::Values(
        TextCase{"5", 5}, TextCase{" 7 ", 7}, TextCase{"\t9", 9}, TextCase{"2.5", 2},
        TextCase{"3.5", 4}, TextCase{"7.6", 8}, TextCase{"7.4999", 7},
        TextCase{"2.5000000000000000001", 3}, TextCase{"-0.5", 0}, TextCase{"-1.5", -2},
        TextCase{"-3", -3}, TextCase{"+4", 4}, TextCase{".5", 0}, TextCase{"6.", 6},
        TextCase{"007", 7},
        // The whole number must fit 32 bits, after rounding; beyond that the text is unusable.
        TextCase{"2147483647", INT32_MAX}, TextCase{"2147483647.4", INT32_MAX},
        TextCase{"-2147483648", INT32_MIN}, TextCase{"-2147483648.5", INT32_MIN},
        TextCase{"0000000000002147483647", INT32_MAX}, TextCase{"2147483647.5", std::nullopt},
        TextCase{"2147483648", std::nullopt}, TextCase{"99999999999", std::nullopt},
        TextCase{"99999999999999999999.9", std::nullopt}, TextCase{"-2147483648.6", std::nullopt},
        TextCase{"-2147483649", std::nullopt}, TextCase{"-99999999999999999999", std::nullopt},
        TextCase{"", std::nullopt}, TextCase{"   ", std::nullopt}, TextCase{"fast", std::nullopt},
        TextCase{"5x", std::nullopt}, TextCase{"5 5", std::nullopt}, TextCase{".", std::nullopt},
        TextCase{"-", std::nullopt}, TextCase{"1e3", std::nullopt}, TextCase{"5,5", std::nullopt}));

// Zero must still give a digit, since ParsePosition refuses an empty text and could not read it
// back.
TEST(FormatPosition, writesTheDigitsAndNothingElse) {
    EXPECT_EQ(FormatPosition(5), "5");
    EXPECT_EQ(FormatPosition(0), "0");
    EXPECT_EQ(FormatPosition(20), "20");
}

} // namespace
} // namespace tiko
