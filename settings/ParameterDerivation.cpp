// SPDX-License-Identifier: MIT
#include "ParameterDerivation.h"

#include "CheckedArithmetic.h"

#include <stdexcept>

namespace tiko {

namespace {

std::int16_t Checked(std::int64_t value) {
    const auto wide = CheckedNarrow<std::int32_t>(value);
    const auto narrow = wide ? CheckedNarrow<std::int16_t>(*wide) : std::nullopt;
    if (!narrow) {
        throw std::overflow_error("simulation parameter out of range");
    }
    return *narrow;
}

} // namespace

void DeriveParameter(Slider slider, int position, Globals& globals) {
    const std::int64_t p = position;
    switch (slider) {
    case Slider::Consistency:
        globals.FrameDelay = Checked(p * 10);
        break;
    case Slider::Speed:
        globals.BaseSpeed = Checked((p - 1) * 10);
        break;
    case Slider::Distance:
        globals.SafeDistance = Checked(p * 250 + 500);
        break;
    case Slider::TrafficN:
    case Slider::TrafficS:
        break;
    }
}

void DeriveAllParameters(const SliderPositions& positions, Globals& globals) {
    for (const Slider slider : {Slider::Consistency, Slider::Speed, Slider::Distance}) {
        DeriveParameter(slider, positions.Position(slider), globals);
    }
}

} // namespace tiko
