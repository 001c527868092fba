// SPDX-License-Identifier: MIT
#pragma once

#include "Lane.h"
#include "PixelGrid.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace tiko {

// Where things go in the time-space diagram: one panel per lane, the left lane above the right,
// both with the run's time across and the position on the road up, so that the left lane's
// cars rise and the right lane's fall, as they drive in the window.
class TimeSpaceGeometry {
  public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 820;
    // The position axis, in pixels of the window's road above its lower end: from below the
    // road, where the left lane's cars enter, to above it, where they leave.
    static constexpr double kLowest = -60;
    static constexpr double kHighest = 520;
    // The window's road in its pixels.
    static constexpr double kRoadPixels = kRoadHeight;

    explicit TimeSpaceGeometry(double durationMs)
        : durationMs_(durationMs > 0 ? durationMs : 1000) {}

    double DurationMs() const { return durationMs_; }
    static QRectF Panel(Lane lane);
    // A car's centre: its top, in twips from the top of the road, placed at a time of the run.
    QPointF Point(Lane lane, double ms, float top) const;
    // Position on the road, in pixels above its lower end, of a car with the given top.
    static double Position(float top);
    double X(double ms) const;
    static double Y(Lane lane, double position);

    // Round values (1, 2 or 5 times a power of ten apart) from low to high, about `count` of them.
    static std::vector<double> Ticks(double low, double high, int count);

  private:
    double durationMs_;
};

} // namespace tiko
