// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/TimeSpaceGeometry.h"

#include <cmath>

namespace tiko {

namespace {

constexpr double kPanelLeft = 96;
constexpr double kPanelRight = TimeSpaceGeometry::kWidth - 28;
constexpr double kPanelHeight = 270;
// Room above each panel for its lane's caption and figures, and above the left lane's for the
// titles and a legend of two lines.
constexpr double kNorthTop = 160;
constexpr double kSouthTop = 496;

} // namespace

QRectF TimeSpaceGeometry::Panel(Lane lane) {
    const double top = lane == Lane::North ? kNorthTop : kSouthTop;
    return {kPanelLeft, top, kPanelRight - kPanelLeft, kPanelHeight};
}

double TimeSpaceGeometry::Position(float top) {
    const double centre = CarCentre(top);
    return kRoadPixels - centre / kTwipsPerPixel;
}

double TimeSpaceGeometry::X(double ms) const {
    const QRectF panel = Panel(Lane::North);
    return panel.left() + (ms - stretch_.fromMs) / stretch_.Ms() * panel.width();
}

double TimeSpaceGeometry::Y(Lane lane, double position) {
    const QRectF panel = Panel(lane);
    return panel.bottom() - (position - kLowest) / (kHighest - kLowest) * panel.height();
}

QPointF TimeSpaceGeometry::Point(Lane lane, double ms, float top) const {
    return {X(ms), Y(lane, Position(top))};
}

} // namespace tiko
