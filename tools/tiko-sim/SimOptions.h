#pragma once

#include "SliderPositions.h"

#include <QStringList>
#include <cstdint>
#include <optional>

namespace tiko {

enum class ClockKind { Virtual, Real };

struct SimOptions {
    SliderPositions positions;
    std::optional<std::int64_t> frames; // run until interrupted when empty
    ClockKind clock = ClockKind::Real;
    double startTime = 43200;   // seconds since midnight at the start of a virtual run
    std::int64_t listEvery = 0; // 0: no listings
    bool view = false;
};

struct ParsedOptions {
    std::optional<SimOptions> options; // empty when the run should not start
    int exitStatus = 0;
    QString message; // what to print: help, or a one-line error
};

// Reads the command line over the given positions (the user's stored settings).
ParsedOptions ParseSimOptions(const QStringList& arguments, const SliderPositions& stored);

} // namespace tiko
