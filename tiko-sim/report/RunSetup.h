// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace tiko {

// What a run was given, besides its length: with the frames it ran, enough to run it again.
struct RunSetup {
    SliderPositions positions;
    // The time of day a virtual run's clock started at; empty for a run on the real clock,
    // whose draws follow the wall clock and cannot be repeated.
    std::optional<double> virtualStartSeconds;
    // The positions the run ended with, where the terminal view's keys moved the sliders.
    std::optional<SliderPositions> endedWith = std::nullopt;
};

// A slider's name in the summary's JSON and a sweep's columns, the same in every language: its
// option's name, "frame_rate" for --frame-rate.
std::string FieldName(const SliderRecord& record);

// A slider and its position in words, as the figures name it: "Car Speed 5".
QString PositionInWords(const SliderRecord& record, int position);
// Items in words, one after the other: "Frame Rate 5, Car Speed 5".
QString ListInWords(const QStringList& items);
// The five positions in words: the parameters' sliders, then each lane's traffic.
QString PositionsInWords(const SliderPositions& positions);

// The command line that runs the same virtual run again: "tiko-sim --frames 2000 ...".
QString CommandToRepeat(const RunSetup& setup, std::int64_t frames);

} // namespace tiko
