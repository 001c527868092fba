// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/SweepResults.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tiko {

// A sweep's rows for a person at a terminal, one per run and lane, in the user's language and
// number format. Its columns have their width from the start, so that each run's rows can be
// printed as soon as the run is done. Every line ends in a newline.
class SweepTable {
  public:
    explicit SweepTable(const Sweep& sweep);

    // What was swept and held, then each column's name and unit.
    QString Heading(const SliderPositions& held, std::int64_t frames) const;
    // Both lanes' rows of one run.
    QString Rows(const SweepResult& result) const;

  private:
    QString Line(const QStringList& cells) const;

    Sweep sweep_;
    std::vector<qsizetype> widths_;
};

} // namespace tiko
