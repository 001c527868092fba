// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/TrafficState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tiko {

// The smallest terminal the road fits in, header and footer included.
inline constexpr int kMinTerminalColumns = 32;
inline constexpr int kMinTerminalRows = 12;

// The road drawn as lines of text for `rows` rows of road, from the traffic alone: a header with
// the frame, the two lanes as columns between their edge lines and the dashed centre line, each
// visible car a block in its colour (or its colour's letter where there is no colour) over the
// rows it covers, and a footer counting each lane's cars.
std::vector<std::string> RoadLines(int rows, bool colour, std::int64_t frame,
                                   const TrafficState& traffic, const CarImageTable& images);

// What shows one frame on a terminal of the given size, written from its top-left corner over
// the last one. A terminal too small for the road gets a line that says so instead.
std::string TerminalScreen(int columns, int rows, bool colour, std::int64_t frame,
                           const TrafficState& traffic, const CarImageTable& images);

} // namespace tiko
