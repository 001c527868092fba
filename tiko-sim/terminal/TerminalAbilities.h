// SPDX-License-Identifier: MIT
#pragma once

namespace tiko {

// How the view may colour the road: not at all, with the 256 colours nearly every terminal
// takes, or with any colour (24 bits).
enum class ColourDepth { None, Palette, TrueColour };

// What a terminal says of itself through the environment, as programs read it: TERM names its
// kind, where "dumb" (an editor's shell) or none at all can only write on, not move its cursor;
// COLORTERM says where it takes 24-bit colour; NO_COLOR, set to anything, asks for none.
struct TerminalAbilities {
    bool movesCursor = true;
    ColourDepth colours = ColourDepth::TrueColour;
};

TerminalAbilities AbilitiesFromEnvironment();

} // namespace tiko
