// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/TimeSpacePainter.h"

#include "picture/Contrast.h"
#include "picture/QtColour.h"
#include "tiko-sim/diagram/AxisTicks.h"
#include "tiko-sim/diagram/DiagramLook.h"
#include "tiko-sim/report/FigureText.h"
#include "tiko-sim/report/RunSetup.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStringList>
#include <cmath>

namespace tiko {

using namespace diagram_look;

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::TimeSpacePainter)
};

// On black, as the road is: six of the seven car colours read best there; the blue is lightened
// until it stands out as clearly (CarLineColour).
constexpr Rgb kOffRoad{34, 34, 34}; // where a car is outside the window's road
constexpr double kCarLineWidth = 2;
// WCAG's bar for graphics is 3:1 against what they stand on; with a margin, against the grey
// bands, the lighter of the two backgrounds a line crosses. On the road it is then over 4.5:1.
constexpr double kCarContrast = 3.5;

// The texts' sizes in pixels, and where they stand: the title's three lines from the top of the
// picture; a lane's caption above its panel, and its figures between the two; the position
// labels left of the panel, in a column of their own; the time labels under the lower panel,
// centred on their ticks, and the time axis's title under them; the position axis's title,
// turned, at the picture's left edge.
constexpr double kTitleTop = 18;
constexpr double kSettingsTop = 46;
constexpr double kLegendTop = 72;
constexpr double kFiguresGap = 7;         // from the figures' line to the panel
constexpr double kCaptionGap = 27;        // from the caption's line to the panel
constexpr double kPositionLabelRight = 8; // from the panel's left edge
constexpr double kPositionLabelWidth = 52;
constexpr double kTimeLabelGap = 8;
constexpr double kTimeLabelWidth = 80;
constexpr double kLabelHeight = 20;
constexpr double kTimeTitleGap = 34;
constexpr double kPositionTitleCentre = 22;
// The colours' key of a diagram in cells: a bar at the legend's right, its ticks under it.
constexpr double kKeyWidth = 260;
constexpr double kKeyGap = 24;
constexpr double kKeyHeight = 10;
constexpr int kKeyTicks = 5;
constexpr double kKeyLabelRoom = 28; // for half the last tick's label, right of the bar

bool ShowsWholeRun(const PlotRun& run, const Stretch& shown) {
    return shown.fromMs <= 0 && shown.toMs >= run.durationMs;
}

// The part of a car's line within the stretch, cut where it enters and leaves the stretch.
std::vector<TracePoint> Within(const std::vector<TracePoint>& line, const Stretch& stretch) {
    const auto at = [](const TracePoint& a, const TracePoint& b, double ms) {
        const double share = (ms - a.ms) / (b.ms - a.ms);
        return TracePoint{ms, static_cast<float>(a.top + share * (b.top - a.top))};
    };
    std::vector<TracePoint> kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const TracePoint& point = line[i];
        const TracePoint& before = line[i > 0 ? i - 1 : 0];
        if (before.ms < stretch.fromMs && point.ms > stretch.fromMs) {
            kept.push_back(at(before, point, stretch.fromMs));
        }
        if (point.ms >= stretch.fromMs && point.ms <= stretch.toMs) {
            kept.push_back(point);
        }
        if (before.ms < stretch.toMs && point.ms > stretch.toMs) {
            kept.push_back(at(before, point, stretch.toMs));
        }
    }
    return kept;
}

} // namespace

QColor CarLineColour(Lane lane, std::optional<int> cell) {
    // Worked out once: each cell's colour, then each lane's template's.
    static const std::vector<QColor> colours = [] {
        std::vector<QColor> all;
        for (const Rgb body : kCellColours) {
            all.push_back(ToQColor(LightenedFor(body, kOffRoad, kCarContrast)));
        }
        for (const Lane each : kLanes) {
            all.push_back(ToQColor(LightenedFor(kTemplateColours[each], kOffRoad, kCarContrast)));
        }
        return all;
    }();
    const bool ownColour = cell && *cell >= 0 && *cell < kColourCells;
    return colours[ownColour ? *cell : kColourCells + (lane == Lane::North ? 0 : 1)];
}

QColor SpeedColour(double share) {
    // Evenly spaced from standing to the fastest.
    static constexpr QRgb kStops[] = {qRgb(235, 45, 45), qRgb(255, 150, 30), qRgb(240, 230, 40),
                                      qRgb(60, 215, 90), qRgb(40, 200, 255)};
    return Gradient(kStops, share);
}

TimeSpacePainter::TimeSpacePainter(QPaintDevice& device, const PlotRun& run, const Stretch& shown,
                                   TimeSpaceView view)
    : geometry_(shown), painter_(&device) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.fillRect(QRectF(0, 0, TimeSpaceGeometry::kWidth, TimeSpaceGeometry::kHeight),
                      ToQColor(kBackground));
    DrawTitles(run, view);
    for (const Lane lane : kLanes) {
        DrawPanel(lane);
        DrawFigures(lane, run.figures[lane]);
    }
    DrawTimeAxis();
}

void TimeSpacePainter::Line(QPointF from, QPointF to) {
    const QPointF points[] = {from, to};
    painter_.drawPolyline(points, 2);
}

void TimeSpacePainter::DrawTitles(const PlotRun& run, TimeSpaceView view) {
    const Stretch& shown = geometry_.Shown();
    const QLocale locale;
    const QRectF line(TimeSpaceGeometry::Panel(Lane::North).left(), 0,
                      TimeSpaceGeometry::Panel(Lane::North).width(), 0);
    // Each line from its top, never clipped, so that a text too long shows as such. The legend
    // may wrap onto a second line, which fits above the left lane's caption, since translations
    // run longer than the English.
    const auto flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    const auto seconds = [&](double ms) {
        return locale.toString(ms / 1000, 'f', QLocale::FloatingPointShortest);
    };
    QString title =
        ShowsWholeRun(run, shown)
            ? Text::tr("Time-space diagram of %1 frames, %2 s")
                  .arg(locale.toString(static_cast<qlonglong>(run.frames)),
                       locale.toString(run.durationMs / 1000, 'f', 1))
            : Text::tr("Time-space diagram of seconds %1 to %2 of a run of %3 s")
                  .arg(seconds(shown.fromMs), seconds(shown.toMs), seconds(run.durationMs));
    if (run.ending.early && run.ending.signal != 0) {
        title = Text::tr("%1, ended early by %2")
                    .arg(title, QString::fromStdString(SignalName(run.ending.signal)));
    }
    painter_.setPen(kText);
    painter_.setFont(
        FittedFont(title, TimeSpaceGeometry::kWidth - 2 * line.left(), kTitleSize, true));
    painter_.drawText(line.translated(0, kTitleTop), flags, title);
    painter_.setFont(Font(kSettingsSize));
    painter_.drawText(line.translated(0, kSettingsTop), flags,
                      PositionsInWords(run.positions, run.sources));
    painter_.setPen(kQuietText);
    painter_.setFont(Font(kSmallSize));
    // A diagram in cells says what they are once it knows them (DrawCells).
    if (view == TimeSpaceView::Lines) {
        painter_.drawText(line.translated(0, kLegendTop), flags | Qt::TextWordWrap,
                          Text::tr("One line per car, in its colour. Steep: fast; flat: slow or "
                                   "standing; lines that bunch and flatten: a queue. Grey bands: "
                                   "beyond the ends of the window's road."));
    }
}

void TimeSpacePainter::DrawPanel(Lane lane) {
    const QRectF panel = TimeSpaceGeometry::Panel(lane);
    const double roadBottom = TimeSpaceGeometry::Y(lane, 0);
    const double roadTop = TimeSpaceGeometry::Y(lane, TimeSpaceGeometry::kRoadPixels);
    painter_.fillRect(panel, ToQColor(kOffRoad));
    painter_.fillRect(QRectF(panel.left(), roadTop, panel.width(), roadBottom - roadTop),
                      ToQColor(kPanelBackground));

    painter_.setFont(Font(kCaptionSize, true));
    painter_.setPen(kText);
    painter_.drawText(QRectF(panel.left(), panel.top() - kCaptionGap, panel.width(), 0),
                      Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip,
                      lane == Lane::North ? Text::tr("Left lane: cars drive up")
                                          : Text::tr("Right lane: cars drive down"));

    painter_.setFont(Font(kSmallSize));
    for (const double position :
         TicksWithin(TimeSpaceGeometry::kLowest, TimeSpaceGeometry::kHighest, 6)) {
        const double y = TimeSpaceGeometry::Y(lane, position);
        painter_.setPen(QPen(kGrid, 1));
        Line({panel.left(), y}, {panel.right(), y});
        painter_.setPen(QPen(kAxis, 1));
        Line({panel.left() - kTickLength, y}, {panel.left(), y});
        painter_.setPen(kText);
        painter_.drawText(QRectF(panel.left() - kPositionLabelRight - kPositionLabelWidth, y,
                                 kPositionLabelWidth, 0),
                          Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                          QLocale().toString(position, 'f', 0));
    }
    const Stretch& shown = geometry_.Shown();
    for (const double seconds : TicksWithin(shown.fromMs / 1000, shown.toMs / 1000, 10)) {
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
    painter_.translate(kPositionTitleCentre, panel.center().y());
    painter_.rotate(-90);
    painter_.setPen(kText);
    painter_.drawText(QRectF(-panel.height() / 2, -kLabelHeight / 2, panel.height(), kLabelHeight),
                      Qt::AlignCenter | Qt::TextDontClip, Text::tr("Position on the road (px)"));
    painter_.restore();
}

// The lane's figures as the summary gives them, over the whole run whatever stretch is drawn;
// the times only once a car has left.
void TimeSpacePainter::DrawFigures(Lane lane, const LaneFigures& figures) {
    QStringList items{Text::tr("flow %1 cars/min").arg(Decimal(figures.flowPerMinute, 1))};
    if (figures.meanTravelSeconds && figures.meanDelaySeconds) {
        items << Text::tr("mean travel time %1 s").arg(Decimal(*figures.meanTravelSeconds, 2))
              << Text::tr("mean delay %1 s").arg(Decimal(*figures.meanDelaySeconds, 2));
    }
    items << Text::tr("%1 cars on the road on average").arg(Decimal(figures.meanOnRoad, 2))
          << Text::tr("%1 at the end")
                 .arg(QLocale().toString(static_cast<qlonglong>(figures.onRoad)));
    const QRectF panel = TimeSpaceGeometry::Panel(lane);
    painter_.setFont(Font(kSmallSize));
    painter_.setPen(kQuietText);
    painter_.drawText(QRectF(panel.left(), panel.top() - kFiguresGap, panel.width(), 0),
                      Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip,
                      Text::tr("Whole run: %1").arg(items.join(QStringLiteral(" · "))));
}

void TimeSpacePainter::DrawTimeAxis() {
    const QRectF panel = TimeSpaceGeometry::Panel(Lane::South);
    const Stretch& shown = geometry_.Shown();
    const std::vector<double> ticks = TicksWithin(shown.fromMs / 1000, shown.toMs / 1000, 10);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : shown.Ms() / 1000;
    painter_.setFont(Font(kSmallSize));
    painter_.setPen(kText);
    for (const double tick : ticks) {
        painter_.drawText(QRectF(geometry_.X(tick * 1000) - kTimeLabelWidth / 2,
                                 panel.bottom() + kTimeLabelGap, kTimeLabelWidth, kLabelHeight),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                          TickLabel(tick, step));
    }
    painter_.drawText(
        QRectF(panel.left(), panel.bottom() + kTimeTitleGap, panel.width(), kLabelHeight),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, Text::tr("Time of the run (s)"));
}

void TimeSpacePainter::DrawCar(Lane lane, const std::vector<TracePoint>& whole,
                               std::optional<int> cell) {
    const std::vector<TracePoint> line = Within(whole, geometry_.Shown());
    if (line.empty() || DrawAsBar(lane, line, cell)) {
        return;
    }
    QPainterPath path(geometry_.Point(lane, line.front().ms, line.front().top));
    for (auto point = line.begin() + 1; point != line.end(); ++point) {
        path.lineTo(geometry_.Point(lane, point->ms, point->top));
    }
    if (line.size() == 1) {
        // A car seen once: a line of half a pixel, whose caps make it a dot.
        path.lineTo(path.currentPosition() + QPointF(0.5, 0));
    }
    painter_.setBrush(Qt::NoBrush);
    // Square caps: round ones cost the raster engine eight times as much, and at two pixels wide
    // the two look alike.
    painter_.setPen(QPen(CarLineColour(lane, cell), kCarLineWidth, Qt::SolidLine, Qt::SquareCap,
                         Qt::RoundJoin));
    painter_.drawPath(path);
}

// A car that crosses the road within one pixel of time draws a bar: filled as one, it costs a
// hundredth of a stroked path. A vector picture keeps its paths.
bool TimeSpacePainter::DrawAsBar(Lane lane, const std::vector<TracePoint>& line,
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

void TimeSpacePainter::DrawCells(const RoadCells& cells) {
    const Stretch& shown = geometry_.Shown();
    const int columns =
        std::min(RoadCells::kColumns,
                 static_cast<int>(std::ceil((shown.toMs - cells.FromMs()) / cells.ColumnMs())));
    double highest = 0;
    for (const Lane lane : kLanes) {
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < RoadCells::kRows; ++row) {
                highest = std::max(highest, cells.Speed(lane, column, row).value_or(0));
            }
        }
    }
    const std::vector<double> ticks = TicksFromZero(highest, kKeyTicks);
    for (const Lane lane : kLanes) {
        const QRectF panel = TimeSpaceGeometry::Panel(lane);
        QImage picture(panel.size().toSize(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter cellPainter(&picture);
        cellPainter.translate(-panel.topLeft());
        for (int column = 0; column < columns; ++column) {
            const double fromMs = cells.FromMs() + column * cells.ColumnMs();
            const double left = geometry_.X(std::max(fromMs, shown.fromMs));
            // Whole pixels to the right, so that no sliver of the grid shows between columns.
            const double right =
                std::ceil(geometry_.X(std::min(fromMs + cells.ColumnMs(), shown.toMs)));
            for (int row = 0; row < RoadCells::kRows; ++row) {
                if (const auto speed = cells.Speed(lane, column, row)) {
                    const double pixels = RoadCells::kRowTwips / kTwipsPerPixel;
                    const double top = TimeSpaceGeometry::Y(lane, (row + 1) * pixels);
                    const double bottom = TimeSpaceGeometry::Y(lane, row * pixels);
                    cellPainter.fillRect(QRectF(left, top, right - left, bottom - top),
                                         SpeedColour(*speed / ticks.back()));
                }
            }
        }
        cellPainter.end();
        painter_.drawImage(panel.topLeft(), picture);
        // The frame again, over the cells' edges.
        painter_.setPen(QPen(kAxis, 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(panel);
    }
    DrawSpeedKey(ticks.back());
    // Beside the colours' key, which stands at the right.
    const QRectF panel = TimeSpaceGeometry::Panel(Lane::North);
    painter_.setPen(kQuietText);
    painter_.setFont(Font(kSmallSize));
    painter_.drawText(
        QRectF(panel.left(), kLegendTop, panel.width() - kKeyLabelRoom - kKeyWidth - kKeyGap, 0),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextWordWrap,
        Text::tr("Too long for a line per car: each cell shows the space-mean speed of its cars "
                 "over %1 px of road and %2 s (Edie's: distance covered over time spent); "
                 "black: no car; red: slow, a queue.")
            .arg(QLocale().toString(RoadCells::kRowTwips / kTwipsPerPixel, 'f', 0),
                 QLocale().toString(cells.ColumnMs() / 1000, 'f', 1)));
}

// A bar of the colours from 0 to the highest speed, its ticks and their values under it.
void TimeSpacePainter::DrawSpeedKey(double highest) {
    const QRectF panel = TimeSpaceGeometry::Panel(Lane::North);
    const QRectF bar(panel.right() - kKeyLabelRoom - kKeyWidth, kLegendTop + kLabelHeight,
                     kKeyWidth, kKeyHeight);
    for (int x = 0; x < static_cast<int>(kKeyWidth); ++x) {
        painter_.fillRect(QRectF(bar.left() + x, bar.top(), 1, bar.height()),
                          SpeedColour((x + 0.5) / kKeyWidth));
    }
    painter_.setFont(Font(kSmallSize));
    painter_.setPen(kQuietText);
    painter_.drawText(QRectF(bar.left(), kLegendTop, bar.width(), kLabelHeight),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                      Text::tr("Space-mean speed (px/s)"));
    const std::vector<double> ticks = TicksFromZero(highest, kKeyTicks);
    for (const double tick : ticks) {
        const double x = bar.left() + tick / highest * bar.width();
        painter_.setPen(QPen(kAxis, 1));
        Line({x, bar.bottom()}, {x, bar.bottom() + kTickLength});
        painter_.setPen(kText);
        painter_.drawText(QRectF(x - kTimeLabelWidth / 2, bar.bottom() + kTickLength,
                                 kTimeLabelWidth, kLabelHeight),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                          TickLabel(tick, ticks[1] - ticks[0]));
    }
}

bool TimeSpacePainter::End() {
    return painter_.end();
}

} // namespace tiko
