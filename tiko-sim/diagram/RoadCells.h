// SPDX-License-Identifier: MIT
#pragma once

#include "sim/IndexWindow.h"
#include "sim/RoadMoves.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tiko {

// A long stretch of traffic cut into cells of road and time, for a diagram whose cars would stand
// too close for a line each: each cell keeps, per lane, the time the cars spent in it and the
// distance they covered there, as Edie's definitions take them over a region of road and time
// (RoadMoves: a car is its centre and moves straight at an even pace between frame ends). Each
// cell's space-mean speed is the one over the other.
//
// A column lasts seconds, hundreds of frames, so the cells take the traffic some sixteen times a
// column, not every frame: each car's move from where it was the last time to where it is, at an
// even pace; a car new since, from its entry, and one gone since, to the road's far end, each at
// its speed. At most 32 frames pass in between, fewer than the fastest car takes to cross the
// road (55), so that every car is seen. The cells then hold Edie's totals within a part in ten
// thousand, at a sixteenth of the work or less.
//
// The road is cut into rows of 8 pixels. The time axis starts where the stretch does and doubles
// whenever the run outgrows it, each pair of columns becoming one, whose totals are the pair's;
// so however long the run is when it ends, it fills from half to all of the columns.
class RoadCells {
  public:
    static constexpr int kRows = 59;     // 8 px of the window's road each, its lower end first
    static constexpr int kColumns = 538; // twice as many as a panel shows, 4 px each
    static constexpr double kRowTwips = kRoadLengthTwips / kRows;
    static constexpr int kSamplesPerColumn = 16;
    static constexpr std::int64_t kMostFramesBetween = 32;

    explicit RoadCells(double fromMs);

    // After each frame: the run's clock at its end and the cars at its end.
    void AddFrame(double ms, const TrafficState& traffic, const CarImageTable& images);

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
    void AddMove(RoadShare* column, double ms, double from, double to);
    void Sample(double ms, const TrafficState& traffic, const CarImageTable& images);
    void Widen();

    double fromMs_;
    double spanMs_; // the time across all columns
    // A car as the traffic was last taken: its centre, and its speed in twips a frame.
    struct Seen {
        double centre = 0;
        double speed = 0;
    };

    double sampledMs_;             // when the traffic was last taken
    std::int64_t framesSince_ = 0; // the frames since
    PerLane<IndexWindow<Seen>> seen_;
    std::vector<RoadShare> cells_; // by lane, column and row
};

} // namespace tiko
