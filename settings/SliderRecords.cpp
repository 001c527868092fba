// SPDX-License-Identifier: MIT
#include "settings/SliderRecords.h"

#include <QCoreApplication>
#include <limits>

namespace tiko {

namespace {

// Gives the records' words their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::Sliders)
};

// Each record stands at its slider's place, with its design position within its range; a
// parameter fits its 16 bits at every position, so no derivation can overflow; a traffic level
// is the one of its lane.
constexpr bool Sound(const SliderRecord& record) {
    if (&RecordOf(record.slider) != &record || record.minimum > record.design ||
        record.design > record.maximum) {
        return false;
    }
    if (record.kind == SliderKind::TrafficLevel) {
        return TrafficSliderOf(record.lane) == record.slider;
    }
    if (!record.parameter || !record.derive) {
        return false;
    }
    for (int position = record.minimum; position <= record.maximum; ++position) {
        const int value = record.derive(position);
        if (value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max()) {
            return false;
        }
    }
    return true;
}

constexpr bool AllSound() {
    for (const SliderRecord& record : kSliders) {
        if (!Sound(record)) {
            return false;
        }
    }
    return TrafficSliderOf(Lane::North) != TrafficSliderOf(Lane::South);
}
static_assert(AllSound());

} // namespace

QString SliderText(const char* words) {
    return Text::tr(words);
}

} // namespace tiko
