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
    // The full name for both lanes has 20 characters in English and would widen the column for
    // numbers of a few digits; Heading gives it in the title anyway.
    return {sweep.bothLanes ? Text::tr("Traffic") : SweptName(sweep),
            Text::tr("Lane"),
            Text::tr("Density"),
            Text::tr("Flow"),
            Text::tr("Speed"),
            Text::tr("Travel"),
            Text::tr("Delay"),
            Text::tr("Following")};
}

// Matched to Names by position: the constructor reads both lists with one index, so they need the
// same length. The slider and lane columns have no unit but still need their blank entries.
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

// Room for the widest number a column shows: flows and speeds up to some thousands, and over
// several replications as much again for the interval.
constexpr qsizetype kNumberWidth = 7;
// Fits a cell such as 1234.5 ± 1234.5 exactly: six characters, three for the sign and its spaces,
// and six more.
constexpr qsizetype kSpreadWidth = 15;

} // namespace

SweepTable::SweepTable(const Sweep& sweep, int replications)
    : sweep_(sweep), replications_(replications) {
    const qsizetype numberWidth = replications > 1 ? kSpreadWidth : kNumberWidth;
    const QStringList names = Names(sweep);
    const QStringList units = Units();
    const QStringList lanes = {Text::tr("left"), Text::tr("right")};
    for (qsizetype column = 0; column < names.size(); ++column) {
        // The least width is for the cells, which are not known yet: two digits of a slider
        // position, the longer lane word, or a figure.
        const qsizetype least = column == 0   ? 2
                                : column == 1 ? std::max(lanes[0].size(), lanes[1].size())
                                              : numberWidth;
        // A heading or unit, whose length depends on the language, may need more than the cells
        // do. With one replication the density column is 12 wide for cars/1000 px, not 7; over
        // several it is 15.
        widths_.push_back(std::max({least, names[column].size(), units[column].size()}));
    }
}

QString SweepTable::Line(const QStringList& cells) const {
    QStringList padded;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const qsizetype width = widths_[static_cast<std::size_t>(column)];
        // Lane words start at the left edge, while numbers end at the right so that their decimals
        // line up. A cell longer than its width is not cut; it pushes the rest of its line to the
        // right.
        padded << (column == 1 ? cells[column].leftJustified(width)
                               : cells[column].rightJustified(width));
    }
    QString line = padded.join(QStringLiteral("  "));
    while (line.endsWith(' ')) {
        line.chop(1);
    }
    return line + '\n';
}

// Needs a setup whose frames are set, since they are read without a check.
QString SweepTable::Heading(const RunSetup& setup) const {
    QString heading =
        SweepTitle(sweep_, *setup.frames) + '\n' +
        Text::tr("Held: %1; positions %2")
            .arg(HeldSettings(sweep_, setup.positions), SourcesInWords(setup.sources)) +
        '\n';
    if (replications_ > 1) {
        // The replications use consecutive seeds starting at the setup's: seed 7 with 5
        // replications is shown as 7 to 11.
        heading += Text::tr("Each figure: its mean over %1 runs of each position, with seeds %2 "
                            "to %3, ± the half width of its 95% confidence interval")
                       .arg(replications_)
                       .arg(setup.seed)
                       .arg(setup.seed + static_cast<std::uint32_t>(replications_ - 1)) +
                   '\n';
    }
    return heading + Line(Names(sweep_)) + Line(Units());
}

QString SweepTable::Figure(const std::optional<double>& mean, const std::optional<double>& spread,
                           int decimals) const {
    // Even over several replications a figure can lack its interval, when fewer than two of them
    // gave a value; the mean then stands alone.
    if (replications_ == 1 || !mean || !spread) {
        return Decimal(mean, decimals);
    }
    return Text::tr("%1 ± %2").arg(Decimal(*mean, decimals), Decimal(*spread, decimals));
}

QString SweepTable::Rows(const SweepResult& result) const {
    QString rows;
    for (const Lane lane : kLanes) {
        const LaneFigures& figures = result.figures[lane];
        const RoadFigures& road = result.road[lane];
        const FigureSpread& spread = result.spread[lane];
        // Mean and half width are scaled alike, so 0.25 with 0.02 becomes 25.0 ± 2.0. An empty
        // share stays empty instead of turning into 0.
        const auto percent = [](const std::optional<double>& share) {
            return share ? std::optional(*share * 100) : std::nullopt;
        };
        // The cells have to follow the order of Names. The lane words have to be the ones the
        // constructor measured, or the column may be too narrow for them.
        rows += Line({QString::number(sweep_.PositionIn(result.positions)),
                      lane == Lane::North ? Text::tr("left") : Text::tr("right"),
                      Figure(road.densityPer1000Px, spread.density, 2),
                      Figure(figures.flowPerMinute, spread.flow, 1),
                      Figure(road.speedPxPerSecond, spread.speed, 1),
                      Figure(figures.meanTravelSeconds, spread.travel, 2),
                      Figure(figures.meanDelaySeconds, spread.delay, 2),
                      Figure(percent(figures.followingShare), percent(spread.following), 1)});
    }
    return rows;
}

} // namespace tiko
