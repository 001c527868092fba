// SPDX-License-Identifier: MIT
#include "settings/SliderPositions.h"

#include <algorithm>

namespace tiko {

// Holds the positions in an array indexed by the Slider value, each starting at its record's
// design.
SliderPositions::SliderPositions() {
    for (const SliderRecord& record : kSliders) {
        positions_[static_cast<std::size_t>(record.slider)] = record.design;
    }
}

void SliderPositions::SetPosition(Slider slider, std::int64_t position) {
    const SliderRecord& record = RecordOf(slider);
    // The clamp runs in 64 bits before the narrowing cast, so 4294967301 ends at the maximum
    // instead of wrapping to 5.
    positions_[static_cast<std::size_t>(slider)] =
        static_cast<int>(std::clamp<std::int64_t>(position, record.minimum, record.maximum));
}

int SliderPositions::Level(Lane lane) {
    return Position(TrafficSliderOf(lane));
}

} // namespace tiko
