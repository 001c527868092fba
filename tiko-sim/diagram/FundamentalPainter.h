// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/diagram/FundamentalGeometry.h"
#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/SweepResults.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <cstdint>
#include <vector>

namespace tiko {

// What the fundamental diagram shows: what the sweep swept and held (the setup's positions, the
// frames a run, the start time and the first seed), how often it ran each position, and what the
// traffic did at each position done, in the sweep's order: fewer than its positions where a
// signal cut it short.
struct FundamentalPlot {
    Sweep sweep;
    RunSetup setup;
    int replications = 1;
    std::vector<SweepResult> results;
    bool endedEarly = false; // the results are the sweep's first runs, not all of them
};

// The colour of the marks of a run at the given position of the swept slider: from light blue at
// the sweep's one end through green and yellow to pink at the other, each light on the black
// panels.
QColor SweepColour(const Sweep& sweep, int position);

// Draws the fundamental diagram on any paint device of FundamentalGeometry's size: flow against
// density and speed against density, one hollow mark per run and lane, the left lane's a ring
// inside where the right lane's square would be, coloured by the run's position of the swept
// slider, over several replications at the means with the 95% intervals of both figures as error
// bars; the titles say what was swept and held and how far a sweep cut short came, the legend the
// colours and the marks.
class FundamentalPainter {
  public:
    FundamentalPainter(QPaintDevice& device, const FundamentalPlot& plot);

    // Ends the drawing; false when the device could not be painted on.
    bool End() { return painter_.end(); }
    // Where each text stands, as drawn.
    const std::vector<QRectF>& TextBoxes() const { return textBoxes_; }

  private:
    using Panel = FundamentalGeometry::Panel;

    void DrawTitles(const FundamentalPlot& plot);
    void DrawLegend(const FundamentalPlot& plot);
    void DrawPanel(Panel panel);
    void DrawAxes(Panel panel);
    void DrawMarks(Panel panel, const FundamentalPlot& plot);
    void DrawMark(Lane lane, QPointF centre, const QColor& colour);
    void DrawErrorBars(Panel panel, const SweepResult& result, Lane lane, QPointF centre,
                       const QColor& colour);
    void Label(const QRectF& place, int flags, const QString& text);

    FundamentalGeometry geometry_;
    QPainter painter_;
    std::vector<QRectF> textBoxes_;
};

} // namespace tiko
