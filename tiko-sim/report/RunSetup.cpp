// SPDX-License-Identifier: MIT
#include "tiko-sim/report/RunSetup.h"

#include "tiko-sim/report/JsonNumbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::RunSetup)
};

// Each lane has a whole phrase of its own, so that a translation is free to order the words.
QString LevelInWords(Lane lane, int level) {
    return (lane == Lane::North ? Text::tr("left lane %1") : Text::tr("right lane %1")).arg(level);
}

bool Any(const PositionSources& sources, PositionSource source) {
    return std::find(sources.begin(), sources.end(), source) != sources.end();
}

// Where the positions the command line did not give came from; the command line where it gave
// all of them.
PositionSource Others(const PositionSources& sources) {
    // Stored is looked for first, so a mix is reported as stored even where one slider is stored
    // and the rest are at their defaults. A source that is neither of these two counts as the
    // command line, which a new enumerator would do as well.
    return Any(sources, PositionSource::Stored)     ? PositionSource::Stored
           : Any(sources, PositionSource::Defaults) ? PositionSource::Defaults
                                                    : PositionSource::CommandLine;
}

} // namespace

// The name goes into JSON keys and CSV headers without escaping, so an option's name must hold no
// quote or comma.
std::string FieldName(const SliderRecord& record) {
    std::string name = record.option;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

std::string SourcesName(const PositionSources& sources) {
    const PositionSource others = Others(sources);
    // Others gives CommandLine only where no slider is stored or at its default, so below this the
    // name is one of two.
    if (others == PositionSource::CommandLine) {
        return "command_line";
    }
    const std::string name = others == PositionSource::Stored ? "stored" : "defaults";
    return Any(sources, PositionSource::CommandLine) ? "command_line+" + name : name;
}

// Each combination is a complete text, not joined from parts, since other languages may not join
// them alike.
QString SourcesInWords(const PositionSources& sources) {
    const PositionSource others = Others(sources);
    if (others == PositionSource::CommandLine) {
        return Text::tr("from the command line");
    }
    const bool some = Any(sources, PositionSource::CommandLine);
    if (others == PositionSource::Stored) {
        return some ? Text::tr("from the command line and the stored settings")
                    : Text::tr("from the stored settings");
    }
    return some ? Text::tr("from the command line and the defaults")
                : Text::tr("from the defaults");
}

// Has the same cases as SourcesInWords and SourcesName; a change to the cases of one belongs in
// all three.
QString SourcesInShortWords(const PositionSources& sources) {
    const PositionSource others = Others(sources);
    if (others == PositionSource::CommandLine) {
        return Text::tr("command line");
    }
    const bool some = Any(sources, PositionSource::CommandLine);
    if (others == PositionSource::Stored) {
        return some ? Text::tr("command line and stored settings") : Text::tr("stored settings");
    }
    return some ? Text::tr("command line and defaults") : Text::tr("defaults");
}

// The names stand in the order in which SetupCsvFields appends the values, so a new column needs
// the same place in both.
std::string SetupCsvHeader() {
    return ",positions_from,seed,frames,clock,start_time_s";
}

// Stored positions, seed 7, 2000 frames and a virtual start at 43200 s give
// ",stored,7,2000,virtual,43200".
std::string SetupCsvFields(const RunSetup& setup) {
    std::string fields = ',' + SourcesName(setup.sources) + ',';
    AppendNumber(fields, setup.seed);
    fields += ',';
    // Without planned frames the field stays empty but keeps its commas, so the later columns do
    // not shift.
    if (setup.frames) {
        AppendNumber(fields, *setup.frames);
    }
    // Both texts end in the comma before the start time, so a row on the real clock ends in an
    // empty field.
    fields += setup.virtualStartSeconds ? ",virtual," : ",real,";
    if (setup.virtualStartSeconds) {
        AppendReal(fields, *setup.virtualStartSeconds);
    }
    return fields;
}

std::string RunCsvHeader() {
    std::string header;
    for (const SliderRecord& record : kSliders) {
        header += ',' + FieldName(record);
    }
    return header + SetupCsvHeader();
}

// Walks kSliders as RunCsvHeader does, which keeps each position under its own name.
std::string RunCsvFields(const RunSetup& setup) {
    std::string fields;
    for (const SliderRecord& record : kSliders) {
        fields += ',';
        AppendNumber(fields, setup.positions.Position(record.slider));
    }
    return fields + SetupCsvFields(setup);
}

QString PositionInWords(const SliderRecord& record, int position) {
    return Text::tr("%1 %2").arg(SliderText(record.Name())).arg(position);
}

QString ListInWords(const QStringList& items) {
    return items.join(Text::tr(", "));
}

// One pass sorts the sliders by kind, so each list keeps the order of kSliders while the
// parameters come first in the text.
QString PositionsInWords(const SliderPositions& positions) {
    QStringList parameters;
    QStringList levels;
    for (const SliderRecord& record : kSliders) {
        const int position = positions.Position(record.slider);
        if (record.kind == SliderKind::Parameter) {
            parameters << PositionInWords(record, position);
        } else {
            levels << LevelInWords(record.lane, position);
        }
    }
    // Both lists go into one call of arg, so that a place marker inside an inserted text would not
    // be filled in turn.
    return Text::tr("%1, Traffic: %2").arg(ListInWords(parameters), ListInWords(levels));
}

QString PositionsInWords(const SliderPositions& positions, const PositionSources& sources) {
    return Text::tr("%1; positions %2").arg(PositionsInWords(positions), SourcesInWords(sources));
}

// Needs a virtual run, as the start time is read without a check. Every slider is written out,
// whatever its source, so the command does not lean on the settings stored when it is run again.
// The positions are those the run started with, not those in endedWith.
QString CommandToRepeat(const RunSetup& setup, std::int64_t frames) {
    QString command = QStringLiteral("tiko-sim --frames %1").arg(frames);
    for (const SliderRecord& record : kSliders) {
        command += QStringLiteral(" --%1 %2")
                       .arg(QLatin1String(record.option))
                       .arg(setup.positions.Position(record.slider));
    }
    // The shortest form that reads back exactly, in C's notation, as the command line reads it.
    command +=
        QStringLiteral(" --start-time %1")
            .arg(QString::number(*setup.virtualStartSeconds, 'g', QLocale::FloatingPointShortest));
    // A seed of 0, the default in RunSetup, is left out.
    return setup.seed == 0 ? command : command + QStringLiteral(" --seed %1").arg(setup.seed);
}

} // namespace tiko
