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
// a fixed size. Each line is drawn crisp and one pixel thin, at twice the panels' resolution,
// and each pixel keeps when its car was drawn besides its colour: where columns become one, the
// car drawn last covers the others, as it does in the diagram, and no line grows or is lost.
class CarSketch {
  public:
    CarSketch();

    void DrawCar(Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell);
    // The cars over a time axis of durationMs, at least as long as any car drawn, with lines
    // about two pixels wide: a picture as wide as a panel and as high as the diagram, clear
    // where no car is.
    QImage Cars(double durationMs);

  private:
    void Segment(QPointF from, QPointF to, std::uint32_t car);
    void Widen();

    int width_;
    // Per pixel, row by row: 0 where no car is, else the car's count (in 28 bits, going round)
    // and its colour's index (4 bits).
    std::vector<std::uint32_t> pixels_;
    std::uint32_t drawn_ = 0;
    double spanMs_ = 1; // the time across the picture
};

} // namespace tiko
