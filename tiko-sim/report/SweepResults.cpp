// SPDX-License-Identifier: MIT
#include "tiko-sim/report/SweepResults.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SweepResults)
};

QString SliderName(Slider slider) {
    switch (slider) {
    case Slider::Consistency:
        return Text::tr("Frame Rate");
    case Slider::Speed:
        return Text::tr("Car Speed");
    case Slider::Distance:
        return Text::tr("Safe Distance");
    case Slider::TrafficN:
        return Text::tr("Left lane traffic");
    case Slider::TrafficS:
        return Text::tr("Right lane traffic");
    }
    return {};
}

bool Swept(const Sweep& sweep, Slider slider) {
    return slider == sweep.slider || (sweep.bothLanes && slider == Slider::TrafficS);
}

} // namespace

SliderPositions Sweep::At(SliderPositions held, int position) const {
    held.SetPosition(slider, position);
    if (bothLanes) {
        held.SetPosition(Slider::TrafficS, position);
    }
    return held;
}

QString SweptName(const Sweep& sweep) {
    return sweep.bothLanes ? Text::tr("Traffic (both lanes)") : SliderName(sweep.slider);
}

QString SweepTitle(const Sweep& sweep, std::int64_t frames) {
    return Text::tr("%1 from %2 to %3, %4 frames a run")
        .arg(SweptName(sweep))
        .arg(sweep.from)
        .arg(sweep.to)
        .arg(QLocale().toString(static_cast<qlonglong>(frames)));
}

QString HeldSettings(const Sweep& sweep, const SliderPositions& positions) {
    QStringList held;
    for (const SettingInfo& setting : kSettings) {
        if (!Swept(sweep, setting.slider)) {
            held << Text::tr("%1 %2")
                        .arg(SliderName(setting.slider))
                        .arg(positions.Position(setting.slider));
        }
    }
    return held.join(Text::tr(", "));
}

} // namespace tiko
