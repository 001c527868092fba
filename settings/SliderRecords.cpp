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
// parameter is derived at every position into its 16 bits, so no derivation can overflow (and a
// parameter's record without its member or its derivation does not compile here); a traffic
// level is the one of its lane.
constexpr bool Sound(const SliderRecord& record) {
    if (&RecordOf(record.slider) != &record || record.minimum > record.design ||
        record.design > record.maximum) {
        return false;
    }
    if (record.kind == SliderKind::TrafficLevel) {
        return TrafficSliderOf(record.lane) == record.slider;
    }
    for (int position = record.minimum; position <= record.maximum; ++position) {
        const int value = record.derive(position);
        if (value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max()) {
            return false;
        }
        Globals globals;
        globals.*record.parameter = static_cast<std::int16_t>(value);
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
