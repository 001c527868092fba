// SPDX-License-Identifier: MIT
#include "TimeSpacePlot.h"

#include "QtColour.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPaintEngine>
#include <QPainterPath>
#include <cmath>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::TimeSpacePlot)
};

// On black, as the road is: six of the seven car colours read best there, and the blue still
// stands out from it.
const QColor kBackground(16, 16, 16);
const QColor kPanelBackground(0, 0, 0);
const QColor kOffRoad(34, 34, 34); // where a car is outside the window's road
const QColor kGrid(52, 52, 52);
const QColor kAxis(150, 150, 150);
const QColor kText(235, 235, 235);
const QColor kQuietText(170, 170, 170);
constexpr double kCarLineWidth = 2;
constexpr double kTickLength = 5;

QFont Font(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Seconds as an axis shows them: as many decimals as the ticks' spacing needs.
QString Seconds(double seconds, double step) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return QLocale().toString(seconds, 'f', decimals);
}

} // namespace

QColor CarLineColour(Lane lane, std::optional<int> cell) {
    if (cell && *cell >= 0 && *cell < kColourCells) {
        return ToQColor(kCellColours[*cell]);
    }
    return ToQColor(kTemplateColours[lane]);
}

TimeSpacePlot::TimeSpacePlot(QPaintDevice& device, const PlotRun& run)
    : geometry_(run.durationMs), painter_(&device) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.fillRect(QRectF(0, 0, PlotGeometry::kWidth, PlotGeometry::kHeight), kBackground);
    DrawTitles(run);
    DrawPanel(Lane::North);
    DrawPanel(Lane::South);
    DrawTimeAxis();
}

void TimeSpacePlot::Line(QPointF from, QPointF to) {
    const QPointF points[] = {from, to};
    painter_.drawPolyline(points, 2);
}

void TimeSpacePlot::DrawTitles(const PlotRun& run) {
    const QLocale locale;
    const QRectF line(PlotGeometry::Panel(Lane::North).left(), 0,
                      PlotGeometry::Panel(Lane::North).width(), 0);
    // Each line from its top, never clipped, so that a text too long shows as such. The legend
    // may wrap onto a second line, which fits above the left lane's caption, since translations
    // run longer than the English.
    const auto flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    painter_.setPen(kText);
    painter_.setFont(Font(20, true));
    painter_.drawText(line.translated(0, 18), flags,
                      Text::tr("Time-space diagram of %1 frames, %2 s")
                          .arg(locale.toString(static_cast<qlonglong>(run.frames)),
                               locale.toString(run.durationMs / 1000, 'f', 1)));
    const SliderPositions& p = run.positions;
    painter_.setFont(Font(15));
    painter_.drawText(line.translated(0, 46), flags,
                      Text::tr("Frame Rate %1, Car Speed %2, Safe Distance %3, "
                               "Traffic: left lane %4, right lane %5")
                          .arg(p.Position(Slider::Consistency))
                          .arg(p.Position(Slider::Speed))
                          .arg(p.Position(Slider::Distance))
                          .arg(p.Position(Slider::TrafficN))
                          .arg(p.Position(Slider::TrafficS)));
    painter_.setPen(kQuietText);
    painter_.setFont(Font(13));
    painter_.drawText(line.translated(0, 70), flags | Qt::TextWordWrap,
                      Text::tr("One line per car, in its colour. Steep: fast; flat: slow or "
                               "standing; lines that bunch and flatten: a queue. Grey bands: "
                               "beyond the ends of the window's road."));
}

void TimeSpacePlot::DrawPanel(Lane lane) {
    const QRectF panel = PlotGeometry::Panel(lane);
    const double roadBottom = PlotGeometry::Y(lane, 0);
    const double roadTop = PlotGeometry::Y(lane, PlotGeometry::kRoadPixels);
    painter_.fillRect(panel, kOffRoad);
    painter_.fillRect(QRectF(panel.left(), roadTop, panel.width(), roadBottom - roadTop),
                      kPanelBackground);

    painter_.setFont(Font(15, true));
    painter_.setPen(kText);
    painter_.drawText(QRectF(panel.left(), panel.top() - 8, panel.width(), 0),
                      Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip,
                      lane == Lane::North ? Text::tr("Left lane: cars drive up")
                                          : Text::tr("Right lane: cars drive down"));

    painter_.setFont(Font(13));
    for (const double position :
         PlotGeometry::Ticks(PlotGeometry::kLowest, PlotGeometry::kHighest, 6)) {
        const double y = PlotGeometry::Y(lane, position);
        painter_.setPen(QPen(kGrid, 1));
        Line({panel.left(), y}, {panel.right(), y});
        painter_.setPen(QPen(kAxis, 1));
        Line({panel.left() - kTickLength, y}, {panel.left(), y});
        painter_.setPen(kText);
        painter_.drawText(QRectF(panel.left() - 60, y, 52, 0),
                          Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                          QLocale().toString(position, 'f', 0));
    }
    for (const double seconds : PlotGeometry::Ticks(0, geometry_.DurationMs() / 1000, 10)) {
        const double x = geometry_.X(seconds * 1000);
        painter_.setPen(QPen(kGrid, 1));
        Line({x, panel.top()}, {x, panel.bottom()});
        painter_.setPen(QPen(kAxis, 1));
        Line({x, panel.bottom()}, {x, panel.bottom() + kTickLength});
    }
    painter_.setPen(QPen(kAxis, 1));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(panel);

    painter_.save();
    painter_.translate(22, panel.center().y());
    painter_.rotate(-90);
    painter_.setPen(kText);
    painter_.drawText(QRectF(-panel.height() / 2, -10, panel.height(), 20),
                      Qt::AlignCenter | Qt::TextDontClip, Text::tr("Position on the road (px)"));
    painter_.restore();
}

void TimeSpacePlot::DrawTimeAxis() {
    const QRectF panel = PlotGeometry::Panel(Lane::South);
    const double seconds = geometry_.DurationMs() / 1000;
    const std::vector<double> ticks = PlotGeometry::Ticks(0, seconds, 10);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : seconds;
    painter_.setFont(Font(13));
    painter_.setPen(kText);
    for (const double tick : ticks) {
        painter_.drawText(QRectF(geometry_.X(tick * 1000) - 40, panel.bottom() + 8, 80, 20),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, Seconds(tick, step));
    }
    painter_.drawText(QRectF(panel.left(), panel.bottom() + 34, panel.width(), 20),
                      Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                      Text::tr("Time of the run (s)"));
}

void TimeSpacePlot::DrawCar(Lane lane, const std::vector<TracePoint>& line,
                            std::optional<int> cell) {
    if (line.empty()) {
        return;
    }
    if (DrawAsBar(lane, line, cell)) {
        return;
    }
    QPainterPath path(geometry_.Point(lane, line.front().ms, line.front().top));
    for (auto point = line.begin() + 1; point != line.end(); ++point) {
        path.lineTo(geometry_.Point(lane, point->ms, point->top));
    }
    if (line.size() == 1) {
        // A car seen once: a line of half a pixel, whose round caps make it a dot.
        path.lineTo(path.currentPosition() + QPointF(0.5, 0));
    }
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(
        QPen(CarLineColour(lane, cell), kCarLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPath(path);
}

// In a long run a car crosses the road within one pixel of time, and its line is a bar: filled
// as one, it costs a hundredth of a stroked path, which would make the picture cost many times
// the run itself. A vector picture keeps its paths.
bool TimeSpacePlot::DrawAsBar(Lane lane, const std::vector<TracePoint>& line,
                              std::optional<int> cell) {
    const QPointF first = geometry_.Point(lane, line.front().ms, line.front().top);
    const QPointF last = geometry_.Point(lane, line.back().ms, line.back().top);
    if (painter_.paintEngine()->type() != QPaintEngine::Raster || last.x() - first.x() >= 1) {
        return false;
    }
    // Whole pixels, which the raster engine fills without working out any coverage.
    const double half = kCarLineWidth / 2;
    const QRect bar = QRectF(first, last).normalized().adjusted(-half, -half, half, half).toRect();
    painter_.fillRect(bar, CarLineColour(lane, cell));
    return true;
}

void TimeSpacePlot::DrawCarLayer(const QImage& cars) {
    painter_.drawImage(QPointF(PlotGeometry::Panel(Lane::North).left(), 0), cars);
}

bool TimeSpacePlot::End() {
    return painter_.end();
}

} // namespace tiko
