// SPDX-License-Identifier: MIT
#pragma once

#include "picture/Colours.h"
#include "settings/SliderPositions.h"
#include "sim/CarImageTable.h"
#include "sim/TrafficState.h"
#include "tiko-sim/terminal/TerminalAbilities.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tiko {

// The smallest terminal the road fits in, header and footer included.
inline constexpr int kMinTerminalColumns = 32;
inline constexpr int kMinTerminalRows = 12;

// What the view shows besides the road: the frame, the slider positions with the one its keys
// move, whether the run stands still, and whether the keys are shown in the road's place.
struct ViewState {
    std::int64_t frame = 0;
    SliderPositions positions;
    Slider chosen = Slider::Consistency;
    bool paused = false;
    bool keysShown = false;
};

// The xterm palette's colour nearest to the colour: of its 6 x 6 x 6 cube (16 to 231) or of its
// 24 greys (232 to 255).
int PaletteIndex(Rgb colour);

// The header, each line at most `columns` wide: the program, the frame, whether it is paused and
// how to see the keys, then the five positions, the chosen one marked, on as many lines as they
// need.
std::vector<std::string> HeaderLines(int columns, ColourDepth colours, const ViewState& state);

// The road as `rows` lines of text, from the traffic alone: the two lanes as columns between
// their edge lines and the dashed centre line, each visible car a block in its colour (or its
// colour's letter where there is no colour) over the rows it covers, all on the road's own black
// where there is colour.
std::vector<std::string> RoadRows(int rows, ColourDepth colours, const CarImageTable& images);

// What each key does and what each slider's ends mean, each line at most `columns` wide.
std::vector<std::string> KeyLines(int columns);

// What shows one frame on a terminal of the given size, written from its top-left corner over
// the last one: the header, the road (or the keys), and a footer counting each lane's cars. A
// terminal too small for the road gets a line that says so instead.
std::string TerminalScreen(int columns, int rows, ColourDepth colours, const ViewState& state,
                           const TrafficState& traffic, const CarImageTable& images);

} // namespace tiko
