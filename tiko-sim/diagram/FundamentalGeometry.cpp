// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/FundamentalGeometry.h"

#include "tiko-sim/diagram/AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

// Places sweep results in two panels side by side, flow on the left and speed on the right, both
// over density. The constructor scans the results once and fixes a scale for density, flow and
// speed, each from 0 to its last tick. Marks and error bars then go through the same mapping, so
// they line up with each other. Results that were not given to the constructor may fall outside
// the panels.
constexpr double kPanelWidth = 476;
constexpr double kFlowLeft = 96;
constexpr double kSpeedLeft = 700;
constexpr double kPanelTop = 160;
constexpr double kPanelBottom = 730;
constexpr int kTickCount = 6;

double Flow(const SweepResult& result, Lane lane) {
    return result.figures[lane].flowPerMinute;
}

// An axis's round values, the last of them at or above the largest figure shown.
template <typename Figure>
std::vector<double> AxisTicks(const std::vector<SweepResult>& results, Figure figure) {
    // A missing figure counts as 0, so even an empty sweep gets an axis with two ticks.
    double highest = 0;
    for (const SweepResult& result : results) {
        for (const Lane lane : kLanes) {
            highest = std::max(highest, figure(result, lane).value_or(0.0));
        }
    }
    return TicksFromZero(highest, kTickCount);
}

// A figure's top: its value, and above it the half width of its interval where it has one.
std::optional<double> Top(std::optional<double> value, std::optional<double> spread) {
    return value ? std::optional(*value + spread.value_or(0)) : std::nullopt;
}

} // namespace

// Each scale is built from value plus half width, not the value alone, so that the upper ends of
// the error bars stay within the panel too.
FundamentalGeometry::FundamentalGeometry(const std::vector<SweepResult>& results)
    : densityTicks_(AxisTicks(results,
                              [](const SweepResult& r, Lane lane) {
                                  return Top(r.road[lane].densityPer1000Px, r.spread[lane].density);
                              })),
      flowTicks_(
          AxisTicks(results, [](const SweepResult& r,
                                Lane lane) { return Top(Flow(r, lane), r.spread[lane].flow); })),
      speedTicks_(AxisTicks(results, [](const SweepResult& r, Lane lane) {
          return Top(r.road[lane].speedPxPerSecond, r.spread[lane].speed);
      })) {}

QRectF FundamentalGeometry::Area(Panel panel) {
    const double left = panel == Panel::Flow ? kFlowLeft : kSpeedLeft;
    return {left, kPanelTop, kPanelWidth, kPanelBottom - kPanelTop};
}

QPointF FundamentalGeometry::Point(Panel panel, double density, double value) const {
    // The inset keeps marks at 0 or at the axis's end off the panel's border. Values are taken
    // from the bottom because y grows downwards. The last tick is above 0, so the divisions hold;
    // a density of 75 on an axis ending at 150 lands halfway across.
    const QRectF area = Area(panel).adjusted(kInset, kInset, -kInset, -kInset);
    return {area.left() + density / densityTicks_.back() * area.width(),
            area.bottom() - value / ValueTicks(panel).back() * area.height()};
}

std::vector<std::pair<QPointF, QPointF>>
FundamentalGeometry::ErrorBars(Panel panel, const SweepResult& result, Lane lane) const {
    std::vector<std::pair<QPointF, QPointF>> bars;
    const double density = result.road[lane].densityPer1000Px;
    const std::optional<double> value = panel == Panel::Flow ? std::optional(Flow(result, lane))
                                                             : result.road[lane].speedPxPerSecond;
    const FigureSpread& spread = result.spread[lane];
    // Without a speed there is no point to centre bars on, so even the density bar is left out, as
    // Mark gives no point.
    if (!value) {
        return bars;
    }
    // The lower end stops at 0, where the axis starts: 3 with a half width of 5 runs from 0 to 8.
    if (spread.density) {
        bars.emplace_back(Point(panel, std::max(0.0, density - *spread.density), *value),
                          Point(panel, density + *spread.density, *value));
    }
    if (const auto up = panel == Panel::Flow ? spread.flow : spread.speed) {
        bars.emplace_back(Point(panel, density, std::max(0.0, *value - *up)),
                          Point(panel, density, *value + *up));
    }
    return bars;
}

std::optional<QPointF> FundamentalGeometry::Mark(Panel panel, const SweepResult& result,
                                                 Lane lane) const {
    const double density = result.road[lane].densityPer1000Px;
    if (panel == Panel::Flow) {
        return Point(panel, density, Flow(result, lane));
    }
    if (const auto speed = result.road[lane].speedPxPerSecond) {
        return Point(panel, density, *speed);
    }
    return std::nullopt;
}

} // namespace tiko
