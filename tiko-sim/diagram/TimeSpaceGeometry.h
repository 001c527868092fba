// SPDX-License-Identifier: MIT
#pragma once

#include "picture/PixelGrid.h"
#include "sim/Lane.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace tiko {

// The stretch of a run's clock a diagram shows, in ms from the run's start.
struct Stretch {
    double fromMs = 0;
    double toMs = 0;

    double Ms() const { return toMs - fromMs; }
};

// Where things go in the time-space diagram: one panel per lane, the left lane above the right,
// both with a stretch of the run's time across and the position on the road up, so that the left
// lane's cars rise and the right lane's fall, as they drive in the window.
class TimeSpaceGeometry {
  public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 840;
    // The position axis, in pixels of the window's road above its lower end: from below the
    // road, where the left lane's cars enter, to above it, where they leave.
    static constexpr double kLowest = -60;
    static constexpr double kHighest = 520;
    // The window's road in its pixels.
    static constexpr double kRoadPixels = kRoadHeight;

    // The time axis from the stretch's start to its end; a second where the stretch is empty.
    explicit TimeSpaceGeometry(Stretch stretch)
        : stretch_{stretch.fromMs, stretch.Ms() > 0 ? stretch.toMs : stretch.fromMs + 1000} {}

    const Stretch& Shown() const { return stretch_; }
    static QRectF Panel(Lane lane);
    // A car's centre: its top, in twips from the top of the road, placed at a time of the run.
    QPointF Point(Lane lane, double ms, float top) const;
    // Position on the road, in pixels above its lower end, of a car with the given top.
    static double Position(float top);
    double X(double ms) const;
    static double Y(Lane lane, double position);

  private:
    Stretch stretch_;
};

} // namespace tiko
