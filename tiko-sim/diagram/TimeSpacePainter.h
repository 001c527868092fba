// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"
#include "tiko-sim/diagram/CarTraces.h"
#include "tiko-sim/diagram/RoadCells.h"
#include "tiko-sim/diagram/TimeSpaceGeometry.h"
#include "tiko-sim/report/RunEnding.h"
#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/TrafficFigures.h"

#include <QImage>
#include <QPainter>
#include <cstdint>

namespace tiko {

// What the diagram says about its run besides the cars.
struct PlotRun {
    SliderPositions positions;
    std::int64_t frames = 0; // the frames run
    double durationMs = 0;   // the run's clock at its end
    RunFigures figures;      // of the whole run, as its summary gives them
    PositionSources sources{};
    RunEnding ending;
};

// The colour of a car's line: its body's colour, or its lane's while it shows the lane's
// template, lightened where it would not stand out from the diagram's background.
QColor CarLineColour(Lane lane, std::optional<int> cell);

// What the panels show: a line per car, or the traffic in cells of road and time.
enum class TimeSpaceView { Lines, Cells };

// The colour of a cell of the given space-mean speed, as a share of the key's highest: from red
// for traffic that stands through yellow and green to cyan for the fastest, each bright on black.
QColor SpeedColour(double share);

// Draws the time-space diagram of the stretch shown of a run, its time axis, on any paint device
// of TimeSpaceGeometry's size: the titles, the axes, the panels and each lane's figures at once,
// then each car's line, cut to the stretch, or the cells of a stretch too long for lines. Every
// line but a car's is drawn as a polyline, so a car is the only path in a vector picture.
class TimeSpacePainter {
  public:
    TimeSpacePainter(QPaintDevice& device, const PlotRun& run, const Stretch& shown,
                     TimeSpaceView view = TimeSpaceView::Lines);

    void DrawCar(Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell);
    // Each cell in the colour of its space-mean speed, where a car was, cut to the stretch, and
    // the colours' key beside the legend; as one picture per panel, also in a vector picture.
    void DrawCells(const RoadCells& cells);
    // Ends the drawing; false when the device could not be painted on.
    bool End();

    const TimeSpaceGeometry& Geometry() const { return geometry_; }

  private:
    void DrawTitles(const PlotRun& run, TimeSpaceView view);
    void DrawSpeedKey(double highest);
    void DrawPanel(Lane lane);
    void DrawFigures(Lane lane, const LaneFigures& figures);
    void DrawTimeAxis();
    void Line(QPointF from, QPointF to);
    bool DrawAsBar(Lane lane, const std::vector<TracePoint>& line, std::optional<int> cell);

    TimeSpaceGeometry geometry_;
    QPainter painter_;
};

} // namespace tiko
