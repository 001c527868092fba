// SPDX-License-Identifier: MIT
#include "settings/SliderPositions.h"

#include <algorithm>

namespace tiko {

SliderPositions::SliderPositions() {
    positions_.fill(kDesignPosition);
}

void SliderPositions::SetPosition(Slider slider, std::int64_t position) {
    const SettingInfo& info = InfoOf(slider);
    positions_[static_cast<std::size_t>(slider)] =
        static_cast<int>(std::clamp<std::int64_t>(position, info.minimum, info.maximum));
}

int SliderPositions::Level(Lane lane) {
    return Position(kTrafficSliders[lane]);
}

} // namespace tiko
