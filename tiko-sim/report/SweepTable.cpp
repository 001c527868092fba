// SPDX-License-Identifier: MIT
#include "tiko-sim/report/SweepTable.h"

#include "tiko-sim/report/FigureText.h"

#include <QCoreApplication>
#include <algorithm>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SweepTable)
};

// Each column's name and unit; the first is the swept slider's.
QStringList Names(const Sweep& sweep) {
    return {sweep.bothLanes ? Text::tr("Traffic") : SweptName(sweep),
            Text::tr("Lane"),
            Text::tr("Density"),
            Text::tr("Flow"),
            Text::tr("Speed"),
            Text::tr("Travel"),
            Text::tr("Delay"),
            Text::tr("Following")};
}

QStringList Units() {
    return {QString(),
            QString(),
            Text::tr("cars/1000 px"),
            Text::tr("cars/min"),
            Text::tr("px/s"),
            Text::tr("s"),
            Text::tr("s"),
            Text::tr("%")};
}

// Room for the widest number a column shows: flows and speeds up to some thousands.
constexpr qsizetype kNumberWidth = 7;

} // namespace

SweepTable::SweepTable(const Sweep& sweep) : sweep_(sweep) {
    const QStringList names = Names(sweep);
    const QStringList units = Units();
    const QStringList lanes = {Text::tr("left"), Text::tr("right")};
    for (qsizetype column = 0; column < names.size(); ++column) {
        const qsizetype least = column == 0   ? 2
                                : column == 1 ? std::max(lanes[0].size(), lanes[1].size())
                                              : kNumberWidth;
        widths_.push_back(std::max({least, names[column].size(), units[column].size()}));
    }
}

QString SweepTable::Line(const QStringList& cells) const {
    QStringList padded;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const qsizetype width = widths_[static_cast<std::size_t>(column)];
        padded << (column == 1 ? cells[column].leftJustified(width)
                               : cells[column].rightJustified(width));
    }
    QString line = padded.join(QStringLiteral("  "));
    while (line.endsWith(' ')) {
        line.chop(1);
    }
    return line + '\n';
}

QString SweepTable::Heading(const SliderPositions& held, std::int64_t frames) const {
    return SweepTitle(sweep_, frames) + '\n' +
           Text::tr("Held: %1").arg(HeldSettings(sweep_, held)) + '\n' + Line(Names(sweep_)) +
           Line(Units());
}

QString SweepTable::Rows(const SweepResult& result) const {
    QString rows;
    for (const Lane lane : kLanes) {
        const LaneFigures& figures = result.figures[lane];
        const RoadFigures& road = result.road[lane];
        rows += Line({QString::number(sweep_.PositionIn(result.positions)),
                      lane == Lane::North ? Text::tr("left") : Text::tr("right"),
                      Decimal(road.densityPer1000Px, 2), Decimal(figures.flowPerMinute, 1),
                      Decimal(road.speedPxPerSecond, 1), Decimal(figures.meanTravelSeconds, 2),
                      Decimal(figures.meanDelaySeconds, 2), Percent(figures.followingShare)});
    }
    return rows;
}

} // namespace tiko
