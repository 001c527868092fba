// SPDX-License-Identifier: MIT
#pragma once

#include "sim/RoadMoves.h"

#include <optional>
#include <vector>

namespace tiko {

// A long stretch of traffic cut into cells of road and time, for a diagram whose cars would stand
// too close for a line each: each cell keeps, per lane, the time the cars spent in it and the
// distance they covered there, as Edie's definitions take them over a region of road and time
// (RoadMoves: a car is its centre and moves straight at an even pace between frame ends). Each
// cell's space-mean speed is the one over the other.
//
// The road is cut into rows of 8 pixels. The time axis starts where the stretch does and doubles
// whenever the run outgrows it, each pair of columns becoming one, whose totals are the pair's;
// so however long the run is when it ends, it fills from half to all of the columns.
class RoadCells {
  public:
    static constexpr int kRows = 59;     // 8 px of the window's road each, its lower end first
    static constexpr int kColumns = 538; // twice as many as a panel shows, 4 px each
    static constexpr double kRowTwips = kRoadLengthTwips / kRows;

    explicit RoadCells(double fromMs);

    // After each frame: the run's clock at its end, its length, and the cars at its end.
    void AddFrame(double ms, double frameMs, const TrafficState& traffic,
                  const CarImageTable& images);

    // The time across each column.
    double ColumnMs() const { return spanMs_ / kColumns; }
    double FromMs() const { return fromMs_; }
    // What a lane's cars did in a cell: the distance they covered there and the time they spent.
    const RoadShare& Cell(Lane lane, int column, int row) const {
        return cells_[(static_cast<std::size_t>(lane) * kColumns + column) * kRows + row];
    }
    // The space-mean speed of a lane's cars in a cell, in px/s; none where no car was.
    std::optional<double> Speed(Lane lane, int column, int row) const;

  private:
    RoadShare& At(Lane lane, int column, int row) {
        return cells_[(static_cast<std::size_t>(lane) * kColumns + column) * kRows + row];
    }
    void AddMove(Lane lane, int column, double frameMs, double from, double to);
    void Widen();

    double fromMs_;
    double spanMs_; // the time across all columns
    RoadMoves moves_;
    std::vector<RoadShare> cells_; // by lane, column and row
};

} // namespace tiko
