// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tiko {

// Where a slider's position for a run came from.
enum class PositionSource { Defaults, Stored, CommandLine };
using PositionSources = std::array<PositionSource, kSliders.size()>; // by slider

// What a run was given, besides its length: with the frames it ran, enough to run it again.
struct RunSetup {
    SliderPositions positions{};
    // The time of day a virtual run's clock started at; empty for a run on the real clock,
    // whose draws follow the wall clock and cannot be repeated.
    std::optional<double> virtualStartSeconds = std::nullopt;
    PositionSources sources{};
    std::uint32_t seed = 0;
    // The frames as planned; empty for a run until interrupted.
    std::optional<std::int64_t> frames = std::nullopt;
    // The positions the run ended with, where the terminal view's keys moved the sliders; the
    // positions above, and where they came from, are those it started with.
    std::optional<SliderPositions> endedWith = std::nullopt;
};

// A slider's name in the summary's JSON and a sweep's columns, the same in every language: its
// option's name, "frame_rate" for --frame-rate.
std::string FieldName(const SliderRecord& record);

// Where the positions came from, the same in every language: "command_line" where the command
// line gave all five, else where the others came from, "stored" or "defaults", behind
// "command_line+" where it gave some.
std::string SourcesName(const PositionSources& sources);
// The same in words: "from the command line and the stored settings"; and shorter, for a
// diagram's title: "command line and stored settings".
QString SourcesInWords(const PositionSources& sources);
QString SourcesInShortWords(const PositionSources& sources);

// How a file's rows were made, in plain columns of their own after the rows' own, so that any
// reader of comma-separated values finds them: where the positions came from, the seed, the
// frames asked for, the clock and the start time (empty on the real clock). The header's names
// and a row's values, each behind a comma, the same for every row of a run.
std::string SetupCsvHeader();
std::string SetupCsvFields(const RunSetup& setup);
// The same, after the run's five positions, for rows that do not name them already: the trips
// and the series.
std::string RunCsvHeader();
std::string RunCsvFields(const RunSetup& setup);

// A slider and its position in words, as the figures name it: "Car Speed 5".
QString PositionInWords(const SliderRecord& record, int position);
// Items in words, one after the other: "Frame Rate 5, Car Speed 5".
QString ListInWords(const QStringList& items);
// The five positions in words: the parameters' sliders, then each lane's traffic.
QString PositionsInWords(const SliderPositions& positions);
// The same, and where they came from: "...; positions from the stored settings".
QString PositionsInWords(const SliderPositions& positions, const PositionSources& sources);

// The command line that runs the same virtual run again: "tiko-sim --frames 2000 ...".
QString CommandToRepeat(const RunSetup& setup, std::int64_t frames);

} // namespace tiko
