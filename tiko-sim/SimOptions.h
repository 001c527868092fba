// SPDX-License-Identifier: MIT
#pragma once

#include "program/CommandLineText.h"
#include "settings/SliderPositions.h"
#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/SweepResults.h"
#include "tiko-sim/run/RunPlan.h"
#include "tiko-sim/terminal/TerminalAbilities.h"

#include <QStringList>
#include <cstdint>
#include <optional>

namespace tiko {

inline constexpr const char* kSimProgram = "tiko-sim";

// What the command line asks for: a run, listed, drawn or viewed as it goes, or a sweep of runs.
struct SimOptions {
    // The run's slider positions: those the command line gives, the stored ones for the rest,
    // or the design's with --defaults; and where each came from.
    SliderPositions positions;
    PositionSources sources{};
    bool defaults = false;              // the stored settings are not read
    std::optional<std::int64_t> frames; // run until interrupted when empty
    ClockKind clock = ClockKind::Real;
    double startTime = kNoonSeconds; // seconds since midnight at the start of a virtual run
    std::uint32_t seed = 0;          // the stream of random draws, the first of a sweep's
    std::int64_t listEvery = 0;      // 0: no listings
    bool view = false;
    ColourDepth colours = ColourDepth::TrueColour; // what colours the view draws in
    std::optional<QString> plot; // where to draw the time-space diagram
    // The stretch of the run it draws, in seconds of the run's clock; its last minute where
    // neither is given.
    std::optional<double> plotFrom;
    std::optional<double> plotTo;
    std::optional<QString> movie; // where to film the road
    // The stretch of the run it films, in seconds of the run's clock; its last minute where
    // neither is given.
    std::optional<double> movieFrom;
    std::optional<double> movieTo;
    std::int64_t movieSpeed = 1;   // frames that go by for each frame filmed
    int movieScale = 1;            // times the road is enlarged
    bool summaryForPeople = false; // a table instead of the JSON line
    std::optional<QString> trips;  // where each car's trip is written
    std::optional<QString> series; // where the traffic over each interval is written
    double intervalSeconds = 60;   // the series' intervals, in seconds of the run's clock
    std::optional<Sweep> sweep;
    int repeat = 1;        // runs of each position of a sweep, each with a seed of its own
    int threads = 1;       // runs of a sweep side by side
    bool progress = false; // shown on standard error while long work goes on

    // The run these options ask for, its parameters derived from the positions.
    RunPlan Plan() const;
    // What the run is given, as its reports name it.
    RunSetup Setup() const;
};

// What the command line is read against, besides the arguments themselves.
struct SimSurroundings {
    bool outputIsTerminal = true;
    TerminalAbilities terminal;
    bool errorIsTerminal = false;
    int cores = 1;
};

struct ParsedOptions {
    std::optional<SimOptions> options; // empty when the run should not start
    CommandLineAnswer answer;          // what to say instead: help, the version, or an error
};

// Takes the positions of the sliders the command line did not set from the stored settings; a
// run with --defaults reads none and keeps the design's.
void TakeStoredPositions(SimOptions& options, const SliderPositions& stored);

// Reads the command line; the first argument is the program's own name. It reads no settings, so
// that --help and --version answer whatever state they are in.
ParsedOptions ParseSimOptions(const QStringList& arguments, const SimSurroundings& surroundings);
// Reads the command line as the program was given it. An argument that is not valid UTF-8 is
// refused: names are kept as text, and such a name would be written under other bytes.
ParsedOptions ParseSimCommandLine(int argc, char* argv[], const SimSurroundings& surroundings);

} // namespace tiko
