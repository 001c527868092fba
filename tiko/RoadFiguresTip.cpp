// SPDX-License-Identifier: MIT
#include "tiko/RoadFiguresTip.h"

#include "picture/PixelGrid.h"
#include "sim/ClockMath.h"

#include <QHelpEvent>
#include <QLocale>
#include <QToolTip>
#include <QWidget>

namespace tiko {

namespace {

// A tip wraps its rich text to a narrow width; the titles are kept whole instead.
QString Row(const QString& title, const PerLane<QString>& values) {
    // Only the cell pattern goes through arg(), so a title is joined just as it stands.
    const QString cell =
        "<td align=\"right\" style=\"padding-left: 10px; white-space: nowrap\">%1</td>";
    return "<tr><td style=\"white-space: nowrap\">" + title + "</td>" + cell.arg(values.north) +
           cell.arg(values.south) + "</tr>";
}

// North comes first, as in Row()'s cells, so its value falls under the "Left lane" heading.
template <typename Figure> PerLane<QString> Each(Figure figure) {
    return {figure(Lane::North), figure(Lane::South)};
}

} // namespace

// The road is also the QObject parent, so the tip is deleted with the widget whose events it
// filters.
RoadFiguresTip::RoadFiguresTip(QWidget& road) : QObject(&road), road_(road) {
    road.installEventFilter(this);
}

void RoadFiguresTip::FrameDone(std::int32_t nowMs, const TrafficState& traffic,
                               const CarImageTable& images) {
    // Frames are recorded whether or not the tip is up, so that it has figures ready when asked.
    // nowMs_ is set before Show(), which stamps toldAtMs_ from it: told at 5000, the tip is
    // renewed by the first frame at 6000 or later.
    recent_.AddFrame(nowMs, traffic, images);
    nowMs_ = nowMs;
    if (Shown() && ClockElapsed(toldAtMs_, nowMs) >= kTellEveryMs) {
        Show();
    }
}

bool RoadFiguresTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &road_ || event->type() != QEvent::ToolTip) {
        return false;
    }
    at_ = static_cast<QHelpEvent*>(event)->globalPos();
    Show();
    // True ends the event here, so the widget's own tooltip handling does not run.
    return true;
}

// The tip goes when the pointer leaves the road.
void RoadFiguresTip::Show() {
    toldAtMs_ = nowMs_;
    text_ = Text(recent_.Figures());
    QToolTip::showText(at_, text_, &road_, road_.rect());
}

// QToolTip keeps one tip for the whole application, so the text is compared to tell this one from
// another widget's.
bool RoadFiguresTip::Shown() const {
    return !text_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == text_;
}

// The speed, in twips a millisecond, is shown in the window's pixels a second.
QString RoadFiguresTip::Text(const RecentFigures& figures) {
    const QLocale locale;
    const QString stretch =
        figures.ms >= RecentTraffic::kMinuteMs
            ? tr("Over the last minute")
            : tr("Since the start (%1 s)").arg(locale.toString(figures.ms / 1000, 'f', 0));
    // A lane with no mean speed gets a dash rather than a zero.
    const auto speed = [&](Lane lane) {
        const auto twipsPerMs = figures.SpeedTwipsPerMs(lane);
        return twipsPerMs ? locale.toString(*twipsPerMs * 1000 / kTwipsPerPixel, 'f', 0)
                          : QString("\u2013");
    };
    return QString("<b>%1</b><table cellspacing=\"0\">").arg(stretch) +
           Row({}, {tr("Left lane"), tr("Right lane")}) +
           Row(tr("Cars on the road"),
               Each([&](Lane lane) { return locale.toString(figures.MeanOnRoad(lane), 'f', 1); })) +
           Row(tr("Cars a minute"), Each([&](Lane lane) {
                   return locale.toString(figures.LeftPerMinute(lane), 'f', 1);
               })) +
           Row(tr("Mean speed (px/s)"), Each(speed)) + "</table>";
}

} // namespace tiko
