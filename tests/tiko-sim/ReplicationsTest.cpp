// SPDX-License-Identifier: MIT
// The factor of a replicated figure's 95% interval is Student's t's 0.975 quantile, as the
// published tables give it: from the table of the first thirty degrees of freedom and beyond.
#include "tiko-sim/report/Replications.h"

#include <gtest/gtest.h>

namespace tiko::testing {
namespace {

TEST(StudentT975, isThePublishedQuantileForEveryNumberOfDegrees) {
    // Degrees of freedom and t(0.975), to six decimals.
    const std::pair<int, double> published[] = {
        {1, 12.706205}, {2, 4.302653},  {9, 2.262157},  {29, 2.045230},  {30, 2.042272},
        {31, 2.039513}, {40, 2.021075}, {60, 2.000298}, {120, 1.979930}, {1000, 1.962339}};
    for (const auto& [degrees, t] : published) {
        EXPECT_NEAR(StudentT975(degrees), t, 2e-6) << degrees << " degrees of freedom";
    }
}

} // namespace
} // namespace tiko::testing
