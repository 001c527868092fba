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

} // namespace

std::string OptionName(const SettingInfo& setting) {
    std::string name = setting.key;
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return name;
}

QString PositionsInWords(const SliderPositions& positions) {
    return Text::tr("Frame Rate %1, Car Speed %2, Safe Distance %3, Traffic: left lane %4, right "
                    "lane %5")
        .arg(positions.Position(Slider::Consistency))
        .arg(positions.Position(Slider::Speed))
        .arg(positions.Position(Slider::Distance))
        .arg(positions.Position(Slider::TrafficN))
        .arg(positions.Position(Slider::TrafficS));
}

QString CommandToRepeat(const RunSetup& setup, std::int64_t frames) {
    QString command = QStringLiteral("tiko-sim --frames %1").arg(frames);
    for (const SettingInfo& setting : kSettings) {
        command += QStringLiteral(" --%1 %2")
                       .arg(QString::fromStdString(OptionName(setting)))
                       .arg(setup.positions.Position(setting.slider));
    }
    // The shortest form that reads back exactly, in C's notation, as the command line reads it.
    return command + QStringLiteral(" --start-time %1")
                         .arg(QString::number(*setup.virtualStartSeconds, 'g',
                                              QLocale::FloatingPointShortest));
}

} // namespace tiko
