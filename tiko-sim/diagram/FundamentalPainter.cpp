// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/FundamentalPainter.h"

#include "tiko-sim/diagram/DiagramLook.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <array>
#include <cmath>

namespace tiko {

using namespace diagram_look;

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::FundamentalPainter)
};

// The marks are hollow, so that where the lanes' marks fall together both show: the left lane's
// circle inside the right lane's square. The legend's colours are filled dots.
constexpr double kCircleRadius = 4.5;
constexpr double kSquareHalf = 7;
constexpr double kMarkLine = 2;
constexpr double kMarkRadius = 6; // of the legend's dots, and half the place a legend mark takes
constexpr double kErrorBarWidth = 2;
constexpr double kErrorBarCap = 4; // half the length of the line across each end

// The colours the sweep runs through, evenly spaced from its one end to the other.
constexpr std::array<QRgb, 5> kSweepStops = {
    qRgb(0, 190, 255), qRgb(0, 230, 120), qRgb(240, 230, 0), qRgb(255, 140, 0), qRgb(255, 90, 160)};

// The texts' sizes in pixels, and where they stand: the title's two lines from the top of the
// picture and the legend's lines below them; a panel's caption above it; the value labels left
// of the panel, in a column of their own, and the value axis's title, turned, left of them; the
// density labels under each panel, centred on their ticks, and the density axis's title under
// them.
constexpr double kTitleTop = 18;
constexpr double kSettingsTop = 46;
constexpr double kLegendTop = 76;
constexpr double kLegendLine = 20;
constexpr double kLegendGap = 14; // between the legend's entries
constexpr double kCaptionGap = 8;
constexpr double kValueLabelRight = 8; // from the panel's left edge
constexpr double kValueLabelWidth = 52;
constexpr double kValueTitleCentre = 74; // left of the panel's left edge
constexpr double kDensityLabelGap = 8;
constexpr double kDensityLabelWidth = 80;
constexpr double kLabelHeight = 20;
constexpr double kDensityTitleGap = 34;

// A slider's end as the legend names it: "0 Busy", "1 Smooth (10 ms frames)".
QString EndInWords(const SliderRecord& record, int position) {
    const QString end = Text::tr("%1 %2").arg(position).arg(
        SliderText(position == record.minimum ? record.lowEnd : record.highEnd));
    if (!record.valueWords) {
        return end;
    }
    return Text::tr("%1 (%2)").arg(end, SliderText(record.valueWords).arg(record.derive(position)));
}

} // namespace

QColor SweepColour(const Sweep& sweep, int position) {
    const double place = sweep.to > sweep.from
                             ? static_cast<double>(position - sweep.from) / (sweep.to - sweep.from)
                             : 0;
    return Gradient(kSweepStops, place);
}

FundamentalPainter::FundamentalPainter(QPaintDevice& device, const FundamentalPlot& plot)
    : geometry_(plot.results), painter_(&device) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.fillRect(QRectF(0, 0, FundamentalGeometry::kWidth, FundamentalGeometry::kHeight),
                      ToQColor(kBackground));
    DrawTitles(plot);
    DrawLegend(plot);
    for (const Panel panel : FundamentalGeometry::kPanels) {
        DrawPanel(panel);
        DrawMarks(panel, plot);
    }
}

// Each text from its top, never clipped, so that a text too long shows as such.
void FundamentalPainter::Label(const QRectF& place, int flags, const QString& text) {
    QRectF drawn;
    painter_.drawText(place, flags | Qt::TextDontClip, text, &drawn);
    textBoxes_.push_back(painter_.transform().mapRect(drawn));
}

void FundamentalPainter::DrawTitles(const FundamentalPlot& plot) {
    const QRectF line(FundamentalGeometry::Area(Panel::Flow).left(), 0,
                      FundamentalGeometry::Area(Panel::Speed).right() -
                          FundamentalGeometry::Area(Panel::Flow).left(),
                      0);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    const RunSetup& setup = plot.setup;
    // A sweep cut short names the positions it ran, and says how far it came.
    Sweep done = plot.sweep;
    QString held =
        Text::tr("Held: %1 (%2). Start time %3 s.")
            .arg(HeldSettings(plot.sweep, setup.positions), SourcesInShortWords(setup.sources),
                 QLocale().toString(*setup.virtualStartSeconds, 'f', 0));
    QString title = Text::tr("Fundamental diagram: %1");
    if (plot.endedEarly) {
        done.to = done.from + static_cast<int>(plot.results.size()) - 1;
        title = Text::tr("Fundamental diagram: %1, ended early");
    }
    painter_.setPen(kText);
    title = title.arg(SweepTitle(done, *setup.frames));
    painter_.setFont(
        FittedFont(title, FundamentalGeometry::kWidth - 2 * line.left(), kTitleSize, true));
    Label(line.translated(0, kTitleTop), flags, title);
    painter_.setFont(Font(kSettingsSize));
    Label(line.translated(0, kSettingsTop), flags, held);
}

// The swept slider's name with what its ends mean, a coloured dot for each of its positions with
// the position beside it, then the two lanes' marks, how far a sweep cut short came and what the
// marks of replications stand for; an entry that would pass the panels' right edge starts a new
// line.
void FundamentalPainter::DrawLegend(const FundamentalPlot& plot) {
    const Sweep& sweep = plot.sweep;
    painter_.setFont(Font(kSmallSize));
    const QFontMetricsF metrics = painter_.fontMetrics();
    const double left = FundamentalGeometry::Area(Panel::Flow).left();
    const double right = FundamentalGeometry::Area(Panel::Speed).right();
    QPointF at(left, kLegendTop);
    const auto place = [&](double width) {
        if (at.x() + width > right && at.x() > left) {
            at = QPointF(left, at.y() + kLegendLine);
        }
        const QPointF start = at;
        at.rx() += width + kLegendGap;
        return start;
    };
    const auto entry = [&](const QString& text, double markWidth) {
        const QPointF start = place(markWidth + metrics.horizontalAdvance(text));
        painter_.setPen(kQuietText);
        Label(QRectF(start.x() + markWidth, start.y(), 0, kLegendLine),
              Qt::AlignLeft | Qt::AlignVCenter, text);
        return QPointF(start.x() + kMarkRadius, start.y() + kLegendLine / 2);
    };
    const SliderRecord& record = RecordOf(sweep.slider);
    entry(Text::tr("%1, from %2 to %3:")
              .arg(SweptName(sweep), EndInWords(record, record.minimum),
                   EndInWords(record, record.maximum)),
          0);
    for (int position = sweep.from; position <= sweep.to; ++position) {
        const QPointF dot = entry(QString::number(position), 3 * kMarkRadius);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(SweepColour(sweep, position));
        painter_.drawEllipse(dot, kMarkRadius, kMarkRadius);
        painter_.setBrush(Qt::NoBrush);
    }
    for (const Lane lane : kLanes) {
        const QPointF mark = entry(
            lane == Lane::North ? Text::tr("left lane") : Text::tr("right lane"), 3 * kMarkRadius);
        DrawMark(lane, mark, kText);
    }
    if (plot.endedEarly) {
        entry(Text::tr("%1 of its %2 runs done").arg(plot.results.size()).arg(sweep.Runs()), 0);
    }
    if (plot.replications > 1) {
        const std::uint32_t seed = plot.setup.seed;
        entry(Text::tr("each mark the mean of %1 runs (seeds %2 to %3), its bars the 95% "
                       "confidence intervals")
                  .arg(plot.replications)
                  .arg(seed)
                  .arg(seed + static_cast<std::uint32_t>(plot.replications - 1)),
              0);
    }
}

void FundamentalPainter::DrawPanel(Panel panel) {
    const QRectF area = FundamentalGeometry::Area(panel);
    painter_.fillRect(area, ToQColor(kPanelBackground));
    painter_.setFont(Font(kCaptionSize, true));
    painter_.setPen(kText);
    Label(QRectF(area.left(), area.top() - kCaptionGap, area.width(), 0),
          Qt::AlignLeft | Qt::AlignBottom,
          panel == Panel::Flow ? Text::tr("Flow against density")
                               : Text::tr("Space-mean speed against density"));
    DrawAxes(panel);
    painter_.setPen(QPen(kAxis, 1));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(area);
}

// The grid, the ticks and their labels, and each axis's title with its unit.
void FundamentalPainter::DrawAxes(Panel panel) {
    const QRectF area = FundamentalGeometry::Area(panel);
    const std::vector<double>& densities = geometry_.DensityTicks();
    const std::vector<double>& values = geometry_.ValueTicks(panel);
    painter_.setFont(Font(kSmallSize));
    for (const double density : densities) {
        const double x = geometry_.Point(panel, density, 0).x();
        painter_.setPen(QPen(kGrid, 1));
        painter_.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter_.setPen(QPen(kAxis, 1));
        painter_.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + kTickLength));
        painter_.setPen(kText);
        Label(QRectF(x - kDensityLabelWidth / 2, area.bottom() + kDensityLabelGap,
                     kDensityLabelWidth, kLabelHeight),
              Qt::AlignHCenter | Qt::AlignTop, TickLabel(density, densities[1] - densities[0]));
    }
    for (const double value : values) {
        const double y = geometry_.Point(panel, 0, value).y();
        painter_.setPen(QPen(kGrid, 1));
        painter_.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter_.setPen(QPen(kAxis, 1));
        painter_.drawLine(QPointF(area.left() - kTickLength, y), QPointF(area.left(), y));
        painter_.setPen(kText);
        Label(QRectF(area.left() - kValueLabelRight - kValueLabelWidth, y, kValueLabelWidth, 0),
              Qt::AlignRight | Qt::AlignVCenter, TickLabel(value, values[1] - values[0]));
    }
    Label(QRectF(area.left(), area.bottom() + kDensityTitleGap, area.width(), kLabelHeight),
          Qt::AlignHCenter | Qt::AlignTop, Text::tr("Density (cars per 1000 px of road)"));
    painter_.save();
    painter_.translate(area.left() - kValueTitleCentre, area.center().y());
    painter_.rotate(-90);
    Label(QRectF(-area.height() / 2, -kLabelHeight / 2, area.height(), kLabelHeight),
          Qt::AlignCenter,
          panel == Panel::Flow ? Text::tr("Flow (cars per minute)")
                               : Text::tr("Space-mean speed (px/s)"));
    painter_.restore();
}

void FundamentalPainter::DrawMarks(Panel panel, const FundamentalPlot& plot) {
    for (const SweepResult& result : plot.results) {
        const QColor colour = SweepColour(plot.sweep, plot.sweep.PositionIn(result.positions));
        for (const Lane lane : kLanes) {
            if (const auto mark = geometry_.Mark(panel, result, lane)) {
                DrawErrorBars(panel, result, lane, *mark, colour);
                DrawMark(lane, *mark, colour);
            }
        }
    }
}

// Across, the density's interval; up and down, the panel's figure's; each capped at its ends.
// They run along the axes, so they are drawn crisp, in the mark's own colour, and stop at the
// mark's outline, so that a ring inside a square stays clear; an end within the mark is hidden,
// as under a filled mark.
void FundamentalPainter::DrawErrorBars(Panel panel, const SweepResult& result, Lane lane,
                                       QPointF centre, const QColor& colour) {
    const double reach = (lane == Lane::North ? kCircleRadius : kSquareHalf) + kMarkLine / 2;
    const QPainter::RenderHints hints = painter_.renderHints();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(QPen(colour, kErrorBarWidth));
    for (const auto& [from, to] : geometry_.ErrorBars(panel, result, lane)) {
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        if (length == 0) {
            continue;
        }
        const QPointF unit = along / length;
        const QPointF cap = QPointF(-unit.y(), unit.x()) * kErrorBarCap;
        for (const QPointF end : {from, to}) {
            const QPointF out = end - centre;
            if (std::hypot(out.x(), out.y()) > reach) {
                const double side = QPointF::dotProduct(out, unit) < 0 ? -1 : 1;
                painter_.drawLine(centre + unit * (side * reach), end);
                painter_.drawLine(end - cap, end + cap);
            }
        }
    }
    painter_.setRenderHints(hints);
}

// A ring for the left lane, inside the right lane's hollow square.
void FundamentalPainter::DrawMark(Lane lane, QPointF centre, const QColor& colour) {
    painter_.setPen(QPen(colour, kMarkLine));
    painter_.setBrush(Qt::NoBrush);
    if (lane == Lane::North) {
        painter_.drawEllipse(centre, kCircleRadius, kCircleRadius);
    } else {
        painter_.drawRect(QRectF(centre.x() - kSquareHalf, centre.y() - kSquareHalf,
                                 2 * kSquareHalf, 2 * kSquareHalf));
    }
}

} // namespace tiko
