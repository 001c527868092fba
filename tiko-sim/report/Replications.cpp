// SPDX-License-Identifier: MIT
#include "tiko-sim/report/Replications.h"

#include <array>
#include <cmath>
#include <functional>
#include <numeric>

namespace tiko {

namespace {

// t(0.975) for 1 to 30 degrees of freedom, to six decimals.
constexpr std::array<double, 30> kStudentT975 = {
    12.706205, 4.302653, 3.182446, 2.776445, 2.570582, 2.446912, 2.364624, 2.306004,
    2.262157,  2.228139, 2.200985, 2.178813, 2.160369, 2.144787, 2.131450, 2.119905,
    2.109816,  2.100922, 2.093024, 2.085963, 2.079614, 2.073873, 2.068658, 2.063899,
    2.059539,  2.055529, 2.051831, 2.048407, 2.045230, 2.042272};

// The normal distribution's 0.975 quantile.
constexpr double kNormal975 = 1.959963985;

// Gathers the figure from the runs that have one and estimates over those alone, so the n behind
// an estimate can be smaller than the number of runs and differ from figure to figure.
template <typename Figure>
Estimate Over(const std::vector<SweepResult>& runs, Lane lane, Figure figure) {
    std::vector<double> values;
    for (const SweepResult& run : runs) {
        if (const std::optional<double> value = figure(run, lane)) {
            values.push_back(*value);
        }
    }
    return EstimateOf(values);
}

} // namespace

// Beyond the table, Cornish and Fisher's expansion in 1/degrees, within a millionth from 30 on.
double StudentT975(int degrees) {
    // The table starts at 1 degree, hence the index less one; 0 would read outside it. 30 degrees
    // still come from the table, 31 are the first from the series.
    if (degrees <= static_cast<int>(kStudentT975.size())) {
        return kStudentT975[static_cast<std::size_t>(degrees - 1)];
    }
    const double z = kNormal975;
    const double z3 = z * z * z;
    const double z5 = z3 * z * z;
    const double z7 = z5 * z * z;
    const double n = degrees;
    // The corrections to z shrink as n grows. For 40 degrees the terms are 1.95996 + 0.05931 +
    // 0.00176 + 0.00004, about 2.0211.
    return z + (z3 + z) / (4 * n) + (5 * z5 + 16 * z3 + 3 * z) / (96 * n * n) +
           (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * n * n * n);
}

Estimate EstimateOf(const std::vector<double>& values) {
    if (values.empty()) {
        return {};
    }
    const auto n = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    // One value says nothing of the spread: n - 1 would be 0, and the deviation below 0 / 0.
    if (values.size() == 1) {
        return {mean, std::nullopt};
    }
    double squares = 0;
    for (const double value : values) {
        squares += (value - mean) * (value - mean);
    }
    const double deviation = std::sqrt(squares / (n - 1));
    // The values 10, 12 and 14 have the mean 12, squares of 8 and a deviation of 2; t for 2
    // degrees is 4.302653, so the half width is 4.302653 * 2 / sqrt(3), about 4.97.
    return {mean, StudentT975(static_cast<int>(values.size()) - 1) * deviation / std::sqrt(n)};
}

// The runs must not be empty, as the first is read in either case.
SweepResult Replicated(const std::vector<SweepResult>& runs) {
    if (runs.size() == 1) {
        return runs.front();
    }
    // The positions are the first run's, so all runs must share them. Lane figures not put below,
    // such as the cars admitted and left, keep what the empty braces give them.
    SweepResult row{runs.front().positions, {}, {}, {}};
    for (const Lane lane : kLanes) {
        const auto put = [&](auto figure, std::optional<double>& mean,
                             std::optional<double>& spread) {
            const Estimate estimate = Over(runs, lane, figure);
            mean = estimate.mean;
            spread = estimate.halfWidth;
        };
        LaneFigures& figures = row.figures[lane];
        RoadFigures& road = row.road[lane];
        FigureSpread& spread = row.spread[lane];
        // The row holds density and flow as plain numbers while put writes optionals, so they pass
        // through these two. Each run supplies both, so the 0 of value_or is only a formal
        // fallback.
        std::optional<double> density;
        std::optional<double> flow;
        put([](const SweepResult& r, Lane l) { return std::optional(r.road[l].densityPer1000Px); },
            density, spread.density);
        put([](const SweepResult& r, Lane l) { return std::optional(r.figures[l].flowPerMinute); },
            flow, spread.flow);
        road.densityPer1000Px = density.value_or(0);
        figures.flowPerMinute = flow.value_or(0);
        put([](const SweepResult& r, Lane l) { return r.road[l].speedPxPerSecond; },
            road.speedPxPerSecond, spread.speed);
        put([](const SweepResult& r, Lane l) { return r.figures[l].meanTravelSeconds; },
            figures.meanTravelSeconds, spread.travel);
        put([](const SweepResult& r, Lane l) { return r.figures[l].meanDelaySeconds; },
            figures.meanDelaySeconds, spread.delay);
        put([](const SweepResult& r, Lane l) { return r.figures[l].followingShare; },
            figures.followingShare, spread.following);
    }
    return row;
}

} // namespace tiko
