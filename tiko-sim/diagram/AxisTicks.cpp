// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

// The smallest round step at least `rough`.
double RoundStep(double rough) {
    // Only a positive `rough` has a usable logarithm. For 23.3 the power is 10: 10 and 20 fall
    // short, so the step is 50.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

} // namespace

std::vector<double> TicksWithin(double low, double high, int count) {
    const double step = RoundStep((high - low) / count);
    std::vector<double> ticks;
    // Ticks are whole multiples of the step. The slack keeps a bound that rounding leaves just
    // short: 0.3 / 0.1 gives 2.9999999999999996, which still counts as 3.
    const auto last = static_cast<long long>(std::floor(high / step + 1e-9));
    for (auto i = static_cast<long long>(std::ceil(low / step - 1e-9)); i <= last; ++i) {
        ticks.push_back(static_cast<double>(i) * step);
    }
    return ticks;
}

std::vector<double> TicksFromZero(double highest, int count) {
    // The floor of 1 keeps the step positive when `highest` is 0: with a count of 6 the ticks are
    // then 0 and 0.2.
    const double step = RoundStep(std::max(highest, 1.0) / count);
    std::vector<double> ticks{0};
    while (ticks.back() < highest || ticks.size() < 2) {
        ticks.push_back(static_cast<double>(ticks.size()) * step);
    }
    return ticks;
}

} // namespace tiko
