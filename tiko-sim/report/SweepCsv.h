// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/SweepResults.h"

#include <string>

namespace tiko {

// A sweep's rows as comma-separated values, one row per run and lane, the same in every
// language: the header line, with each figure's unit in its name.
std::string SweepCsvHeader();
// Both lanes' rows of one run, each ending in a newline: the five slider positions, the lane,
// then its figures, an empty field where one has no value (no car left, or none was on the road).
std::string SweepCsvRows(const SweepResult& result);

} // namespace tiko
