// SPDX-License-Identifier: MIT
#pragma once

#include "CarTraces.h"
#include "SliderPositions.h"
#include "TimeSpaceGeometry.h"

#include <QImage>
#include <QPainter>
#include <cstdint>

namespace tiko {

// What the diagram says about its run besides the cars.
struct PlotRun {
    SliderPositions positions;
    std::int64_t frames = 0;
    double durationMs = 0; // the run's clock at its end, the length of the time axis
};

// The colour of a car's line: its body's colour, or its lane's while it shows the lane's template.
QColor CarLineColour(Lane lane, std::optional<int> cell);

// Draws the time-space diagram on any paint device of TimeSpaceGeometry's size: the titles, the
// axes and the panels at once, then each car's line as it comes. Every line but a car's is drawn as
// a polyline, so a car is the only path in a vector picture.
class TimeSpacePainter {
  public:
    TimeSpacePainter(QPaintDevice& device, const PlotRun& run);

    void DrawCar(Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell);
    // Cars drawn elsewhere: a picture as wide as a panel and as high as the diagram, laid over
    // the panels.
    void DrawCarLayer(const QImage& cars);
    // Ends the drawing; false when the device could not be painted on.
    bool End();

    const TimeSpaceGeometry& Geometry() const { return geometry_; }

  private:
    void DrawTitles(const PlotRun& run);
    void DrawPanel(Lane lane);
    void DrawTimeAxis();
    void Line(QPointF from, QPointF to);
    bool DrawAsBar(Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell);

    TimeSpaceGeometry geometry_;
    QPainter painter_;
};

} // namespace tiko
