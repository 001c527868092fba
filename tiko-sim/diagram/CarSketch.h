// SPDX-License-Identifier: MIT
#pragma once

#include "CarTraces.h"

#include <QImage>
#include <QPointF>
#include <cstdint>
#include <optional>
#include <vector>

namespace tiko {

// The cars of a run that may end before its planned length, drawn as they come on a time axis
// that grows with the run: it doubles whenever a car outgrows it, each pair of columns becoming
// one. So it gives the cars over whatever length the run ends at, however long, in a picture of
// a fixed size. Each line is drawn crisp and one pixel thin, at twice the panels' resolution.
// Where columns become one, the later column's car covers the earlier's, as a car drawn later
// does in the diagram (a lane's cars keep their order, so the car that left later is the one
// further on in time); no line grows or is lost.
class CarSketch {
  public:
    CarSketch();

    void DrawCar(Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell);
    // The cars over a time axis of durationMs, at least as long as any car drawn, with lines
    // about two pixels wide: a picture as wide as a panel and as high as the diagram, clear
    // where no car is.
    QImage Cars(double durationMs);

  private:
    void Segment(QPointF from, QPointF to, std::uint8_t colour);
    void Set(int x, int y, std::uint8_t colour);
    void Widen();

    int width_;
    // Per pixel, row by row: 0 where no car is, else 1 + its car's colour's index.
    std::vector<std::uint8_t> pixels_;
    bool blank_ = true;
    double spanMs_ = 1; // the time across the picture
};

} // namespace tiko
