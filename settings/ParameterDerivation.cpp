// SPDX-License-Identifier: MIT
#include "settings/ParameterDerivation.h"

#include <algorithm>

namespace tiko {

// Writes slider-driven parameters into the globals, clamping first: Distance at 12 counts as 9 and
// gives 9 * 250 + 500 = 2750.
void DeriveParameter(Slider slider, int position, Globals& globals) {
    const SliderRecord& record = RecordOf(slider);
    // Traffic records leave parameter and derive null, so the kind is tested before either is
    // used.
    if (record.kind == SliderKind::Parameter) {
        globals.*record.parameter = static_cast<std::int16_t>(
            record.derive(std::clamp(position, record.minimum, record.maximum)));
    }
}

void DeriveAllParameters(const SliderPositions& positions, Globals& globals) {
    for (const SliderRecord& record : kSliders) {
        DeriveParameter(record.slider, positions.Position(record.slider), globals);
    }
}

} // namespace tiko
