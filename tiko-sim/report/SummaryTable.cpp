// SPDX-License-Identifier: MIT
#include "tiko-sim/report/SummaryTable.h"

#include "tiko-sim/report/FigureText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SummaryTable)
};

// One line of the table. The function turns a lane's figures into text, so a single row serves
// both lanes, and it is called once to measure the columns and again to print them.
struct Row {
    QString label;
    std::function<QString(const LaneFigures&)> value;
};

// The cast settles on the qlonglong overload, whichever type std::int64_t is. The locale groups
// the digits as the user is used to.
QString Count(std::int64_t value) {
    return QLocale().toString(static_cast<qlonglong>(value));
}

// Which clock the run went by, and how to run it again where it can be.
QString ClockInWords(const RunSetup& setup, const FrameLengths& lengths) {
    // This return also guards the call of CommandToRepeat below, which reads the start time
    // without a check.
    if (!setup.virtualStartSeconds) {
        return Text::tr("On the real clock, which cannot be run again alike.");
    }
    // The start time appears twice: here in the user's number format, and inside the command in
    // C's notation. The command gets the frames that were run, not those planned, so a run ended
    // after 500 of 2000 is repeated with 500.
    return Text::tr("On the virtual clock from %1 s after midnight. To run it again:\n%2")
        .arg(QLocale().toString(*setup.virtualStartSeconds, 'f', QLocale::FloatingPointShortest),
             CommandToRepeat(setup, static_cast<std::int64_t>(lengths.Count())));
}

// Where the sliders were moved to during the run, on a line of its own; nothing where they stayed.
QString MovedInWords(const RunSetup& setup) {
    if (!setup.endedWith) {
        return {};
    }
    return Text::tr("At the end, as moved during the run: %1")
               .arg(PositionsInWords(*setup.endedWith)) +
           '\n';
}

// Where the run ended short of its frames: by which signal, after how many frames.
QString EndingInWords(const RunSetup& setup, const RunEnding& ending, const FrameLengths& lengths) {
    // A run without planned frames says nothing here even if it was ended, as there is no total to
    // set its count against.
    if (!ending.early || !setup.frames) {
        return {};
    }
    const QString done = Count(static_cast<std::int64_t>(lengths.Count()));
    const QString all = Count(*setup.frames);
    return (ending.signal != 0
                ? Text::tr("Ended early by %1, after %2 of its %3 frames.")
                      .arg(QString::fromStdString(SignalName(ending.signal)), done, all)
                : Text::tr("Ended early, after %1 of its %2 frames.").arg(done, all)) +
           '\n';
}

} // namespace

// Works in three steps: the rows with their functions, the widths of the columns, then the text.
// The widths need all the rows first, because even the heading line is padded to them.
QString SummaryTable(const RunSetup& setup, const RunEnding& ending, const RunFigures& figures,
                     const FrameLengths& lengths) {
    const std::vector<Row> rows = {
        {Text::tr("Cars admitted"), [](const LaneFigures& f) { return Count(f.admitted); }},
        {Text::tr("Cars that left"), [](const LaneFigures& f) { return Count(f.left); }},
        {Text::tr("Cars on the road at the end of the run"),
         [](const LaneFigures& f) { return Count(f.onRoad); }},
        {Text::tr("Flow (cars per minute)"),
         [](const LaneFigures& f) { return Decimal(f.flowPerMinute, 1); }},
        {Text::tr("Mean travel time (s)"),
         [](const LaneFigures& f) { return Decimal(f.meanTravelSeconds, 2); }},
        {Text::tr("Mean delay (s)"),
         [](const LaneFigures& f) { return Decimal(f.meanDelaySeconds, 2); }},
        {Text::tr("Mean cars on the road"),
         [](const LaneFigures& f) { return Decimal(f.meanOnRoad, 2); }},
        {Text::tr("Following a slower car (%)"),
         [](const LaneFigures& f) { return Percent(f.followingShare); }},
    };
    const QString left = Text::tr("Left lane");
    const QString right = Text::tr("Right lane");

    qsizetype labelWidth = 0;
    // Both value columns share one width, at least that of the wider heading. The label column may
    // start at 0, since the heading line has an empty label.
    qsizetype valueWidth = std::max(left.size(), right.size());
    for (const Row& row : rows) {
        labelWidth = std::max(labelWidth, row.label.size());
        valueWidth = std::max(
            {valueWidth, row.value(figures.north).size(), row.value(figures.south).size()});
    }
    // Justifying pads but does not cut. A value of 6 characters in a column of 10 gets 4 spaces
    // before it, besides the 2 that part the columns.
    const auto line = [&](const QString& label, const QString& north, const QString& south) {
        return label.leftJustified(labelWidth) + "  " + north.rightJustified(valueWidth) + "  " +
               south.rightJustified(valueWidth) + '\n';
    };

    // MovedInWords and EndingInWords bring their own line break or are empty, so none is added
    // after them; otherwise an absent line would leave a blank one.
    QString out =
        Text::tr("Frames: %1, the run's clock: %2 s")
            .arg(Count(static_cast<std::int64_t>(lengths.Count())), Decimal(figures.seconds, 1)) +
        '\n' + PositionsInWords(setup.positions, setup.sources) + '\n' + MovedInWords(setup) +
        ClockInWords(setup, lengths) + '\n' + EndingInWords(setup, ending, lengths);
    out += line(QString(), left, right);
    for (const Row& row : rows) {
        out += line(row.label, row.value(figures.north), row.value(figures.south));
    }
    // The % after 99 stands before a space, so arg does not take it for a place marker. The text
    // ends here without a line break.
    out += Text::tr("Frame length: median %1 ms, 99% within %2 ms, longest %3 ms")
               .arg(lengths.Quantile(0.5))
               .arg(lengths.Quantile(0.99))
               .arg(lengths.Longest());
    return out;
}

} // namespace tiko
