// SPDX-License-Identifier: MIT
#include "tiko-sim/report/RunSetup.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::RunSetup)
};

QString LevelInWords(Lane lane, int level) {
    return (lane == Lane::North ? Text::tr("left lane %1") : Text::tr("right lane %1")).arg(level);
}

} // namespace

std::string FieldName(const SliderRecord& record) {
    std::string name = record.option;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

QString PositionInWords(const SliderRecord& record, int position) {
    return Text::tr("%1 %2").arg(SliderText(record.Name())).arg(position);
}

QString ListInWords(const QStringList& items) {
    return items.join(Text::tr(", "));
}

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
    return Text::tr("%1, Traffic: %2").arg(ListInWords(parameters), ListInWords(levels));
}

QString CommandToRepeat(const RunSetup& setup, std::int64_t frames) {
    QString command = QStringLiteral("tiko-sim --frames %1").arg(frames);
    for (const SliderRecord& record : kSliders) {
        command += QStringLiteral(" --%1 %2")
                       .arg(QLatin1String(record.option))
                       .arg(setup.positions.Position(record.slider));
    }
    // The shortest form that reads back exactly, in C's notation, as the command line reads it.
    return command + QStringLiteral(" --start-time %1")
                         .arg(QString::number(*setup.virtualStartSeconds, 'g',
                                              QLocale::FloatingPointShortest));
}

} // namespace tiko
