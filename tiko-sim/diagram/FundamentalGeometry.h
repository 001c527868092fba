// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/SweepResults.h"

#include <QPointF>
#include <QRectF>
#include <utility>
#include <vector>

namespace tiko {

// Where things go in the fundamental diagram: two panels side by side, flow against density on
// the left and speed against density on the right, each axis from 0 to a round value above the
// largest the sweep measured, the top of its intervals included. The axes stand a little inside
// each panel's frame, so that a mark at either end of an axis lies wholly inside the frame and
// clear of it.
class FundamentalGeometry {
  public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 820;
    // How far the axes' ends stand inside the frame: more than a mark reaches from its centre.
    static constexpr double kInset = 14;

    enum class Panel { Flow, Speed };
    static constexpr Panel kPanels[] = {Panel::Flow, Panel::Speed};

    explicit FundamentalGeometry(const std::vector<SweepResult>& results);

    // The panel's frame.
    static QRectF Area(Panel panel);
    // Where a lane's figures put its mark in the panel; none where the panel's figure is empty
    // (no car was on the road, so it had no speed).
    std::optional<QPointF> Mark(Panel panel, const SweepResult& result, Lane lane) const;
    QPointF Point(Panel panel, double density, double value) const;
    // The ends of a mark's error bars, the density's interval across and the panel's figure's up
    // and down, each where its row has one.
    std::vector<std::pair<QPointF, QPointF>> ErrorBars(Panel panel, const SweepResult& result,
                                                       Lane lane) const;

    // The round values along each axis, from 0 to its end.
    const std::vector<double>& DensityTicks() const { return densityTicks_; }
    const std::vector<double>& ValueTicks(Panel panel) const {
        return panel == Panel::Flow ? flowTicks_ : speedTicks_;
    }

  private:
    std::vector<double> densityTicks_;
    std::vector<double> flowTicks_;
    std::vector<double> speedTicks_;
};

} // namespace tiko
