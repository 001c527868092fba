// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/SweepResults.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tiko {

// A sweep's rows for a person at a terminal, one per run and lane, in the user's language and
// number format; over several replications each figure's mean ± the half width of its 95%
// interval. Its columns have their width from the start, so that each run's rows can be printed
// as soon as the run is done. Every line ends in a newline.
class SweepTable {
  public:
    SweepTable(const Sweep& sweep, int replications);

    // What was swept and held and where the held positions came from, what each figure is over
    // several replications, then each column's name and unit.
    QString Heading(const RunSetup& setup) const;
    // Both lanes' rows of one run.
    QString Rows(const SweepResult& result) const;

  private:
    QString Line(const QStringList& cells) const;

    QString Figure(const std::optional<double>& mean, const std::optional<double>& spread,
                   int decimals) const;

    Sweep sweep_;
    int replications_;
    std::vector<qsizetype> widths_;
};

} // namespace tiko
