// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/IndexWindow.h"
#include "sim/TrafficState.h"

#include <QImage>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace tiko {

// The cars of a long stretch, drawn straight into pixel columns as the run goes instead of as
// lines: in each column a car covers the rows from where it was as the column began, or where it
// entered, to where it was as the column ended, or where it was last seen. A car that crosses the
// road within a column is one bar from its entry to its exit. So a car costs a store a frame
// and a fill of its rows in each column it reaches, and no corners are looked for. A later car
// covers an earlier one, as a car drawn later does.
//
// The time axis starts where the stretch does and doubles whenever the run outgrows it, each pair
// of columns becoming one with the later column's car kept (a lane's cars keep their order, so
// that is the car the diagram draws last). With twice as many columns as a panel has pixels, the
// cars fill the panel however long the run is when it ends.
class CarColumns {
  public:
    explicit CarColumns(double fromMs);

    // After each frame: the run's clock and the cars at the frame's end.
    void AddFrame(double ms, const TrafficState& traffic, const CarImageTable& images);
    // Draws the cars still on the road, as last seen.
    void Finish();
    // The cars from the stretch's start to toMs, at least as late as any frame added, with lines
    // about two pixels wide: a picture as wide as a panel and as high as the diagram, clear where
    // no car is.
    QImage Cars(double toMs);

  private:
    struct Car {
        float fromTop = 0; // where it was as its current column began
        float lastTop = 0; // where it was last seen
        std::uint8_t colour = 0;
    };

    void AddLaneFrame(Lane lane, double ms, int column, const LaneState& state,
                      const CarImageTable& images);
    void CrossInto(Lane lane, Car& car, double ms, float top, int column);
    void Cover(Lane lane, int column, float fromTop, float toTop, std::uint8_t colour);
    void Widen();

    double fromMs_;
    double spanMs_;  // the time across all columns
    int column_ = 0; // of the last frame
    double nextColumnMs_ = -std::numeric_limits<double>::infinity();
    double lastMs_ = 0;
    PerLane<IndexWindow<Car>> lanes_;
    // Column by column, the left lane's rows and then the right lane's: 0 where no car is, else
    // 1 + its car's colour's index.
    std::vector<std::uint8_t> pixels_;
};

} // namespace tiko
