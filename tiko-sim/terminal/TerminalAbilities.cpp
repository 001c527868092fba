// SPDX-License-Identifier: MIT
#include "tiko-sim/terminal/TerminalAbilities.h"

#include <cstdlib>
#include <string_view>

namespace tiko {

namespace {

// Works out from TERM, COLORTERM and NO_COLOR whether the cursor can move and which colours to
// use. An unset variable reads as empty, so the two count alike.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

TerminalAbilities AbilitiesFromEnvironment() {
    const std::string_view term = Variable("TERM");
    const std::string_view colourTerm = Variable("COLORTERM");
    TerminalAbilities abilities;
    abilities.movesCursor = !term.empty() && term != "dumb";
    // Tested first, so that NO_COLOR or a dumb terminal overrules COLORTERM, even at truecolor.
    if (!abilities.movesCursor || !Variable("NO_COLOR").empty()) {
        abilities.colours = ColourDepth::None;
    } else if (colourTerm == "truecolor" || colourTerm == "24bit") {
        abilities.colours = ColourDepth::TrueColour;
    } else {
        abilities.colours = ColourDepth::Palette;
    }
    return abilities;
}

} // namespace tiko
