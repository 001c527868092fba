// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/SweepResults.h"

#include <optional>
#include <vector>

namespace tiko {

// Student's t distribution's 0.975 quantile with the given degrees of freedom (1 and up): the
// factor of a two-sided 95% confidence interval of a mean.
double StudentT975(int degrees);

// The mean of the values and the half width of its 95% confidence interval, t(n - 1) times the
// sample standard deviation over the root of n; the mean alone for one value, nothing for none.
struct Estimate {
    std::optional<double> mean;
    std::optional<double> halfWidth;
};
Estimate EstimateOf(const std::vector<double>& values);

// One row of a position's replications, run alike but for their seeds: each figure's mean over
// the replications in which it has a value (a travel time only where a car left), with its
// spread; a single run's figures as they are.
SweepResult Replicated(const std::vector<SweepResult>& runs);

} // namespace tiko
