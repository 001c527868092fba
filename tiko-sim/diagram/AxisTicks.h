// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace tiko {

// The round values along a diagram's axis: 1, 2 or 5 times a power of ten apart, about `count`
// of them.

// Those from `low` to `high`, both included where they are round.
std::vector<double> TicksWithin(double low, double high, int count);
// Those from 0 to a little beyond `highest`, at least two; the last is the axis's end.
std::vector<double> TicksFromZero(double highest, int count);

} // namespace tiko
