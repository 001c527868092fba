// SPDX-License-Identifier: MIT
#include "tiko-sim/report/SweepResults.h"

#include "tiko-sim/report/RunSetup.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SweepResults)
};

} // namespace

// Works on its own copy of the held positions, so the caller's stay as they were and can serve for
// the next run. With bothLanes, each traffic level slider gets the same position.
SliderPositions Sweep::At(SliderPositions held, int position) const {
    for (const SliderRecord& record : kSliders) {
        if (Sweeps(record.slider)) {
            held.SetPosition(record.slider, position);
        }
    }
    return held;
}

QString SweptName(const Sweep& sweep) {
    return sweep.bothLanes ? Text::tr("Traffic (both lanes)")
                           : SliderText(RecordOf(sweep.slider).Name());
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
    for (const SliderRecord& record : kSliders) {
        // The same test as in At, so a slider is either set by the sweep or listed as held, not
        // both.
        if (!sweep.Sweeps(record.slider)) {
            held << PositionInWords(record, positions.Position(record.slider));
        }
    }
    return ListInWords(held);
}

} // namespace tiko
