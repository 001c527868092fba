// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/SweepResults.h"

#include <string>

namespace tiko {

// A sweep's rows as comma-separated values, one row per position and lane, the same in every
// language: the five slider positions, the lane and its figures; over several replications
// each figure's interval besides; then where the row stands in the sweep, so that the rows of a
// sweep cut short say how far it came, and how it was made.
class SweepCsv {
  public:
    SweepCsv(const RunSetup& setup, int replications, int runs);

    // The header line, with each figure's unit in its name.
    std::string Header() const;
    // Both lanes' rows of the sweep's run-th position (from 1), each ending in a newline, an
    // empty field where a figure has no value (no car left, or none was on the road).
    std::string Rows(const SweepResult& result, int run) const;

  private:
    void AppendRow(std::string& out, const SweepResult& result, Lane lane, int run) const;

    std::string made_;
    int replications_;
    int runs_;
};

} // namespace tiko
