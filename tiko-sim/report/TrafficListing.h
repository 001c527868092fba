// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/TrafficState.h"

#include <cstdint>
#include <string>

namespace tiko {

// One JSON line with every car image of both lanes in index order; templates are not listed.
// The line replaces what `out` held, in the room it already has: a run lists into one string.
void ListCars(std::string& out, std::int64_t frame, std::int32_t clockMs,
              const TrafficState& traffic, const CarImageTable& images);

} // namespace tiko
