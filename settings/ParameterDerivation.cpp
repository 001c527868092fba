// SPDX-License-Identifier: MIT
#include "settings/ParameterDerivation.h"

#include <algorithm>
#include <limits>

namespace tiko {

namespace {

constexpr int FrameDelayAt(int position) {
    return position * 10;
}
constexpr int BaseSpeedAt(int position) {
    return (position - 1) * 10;
}
constexpr int SafeDistanceAt(int position) {
    return position * 250 + 500;
}

// Within the sliders' ranges every parameter fits its 16 bits, so no derivation can overflow.
constexpr bool FitsSixteenBits(Slider slider, int (*derive)(int)) {
    const SettingInfo& info = InfoOf(slider);
    return derive(info.minimum) >= 0 &&
           derive(info.maximum) <= std::numeric_limits<std::int16_t>::max();
}
static_assert(FitsSixteenBits(Slider::Consistency, FrameDelayAt));
static_assert(FitsSixteenBits(Slider::Speed, BaseSpeedAt));
static_assert(FitsSixteenBits(Slider::Distance, SafeDistanceAt));

} // namespace

void DeriveParameter(Slider slider, int position, Globals& globals) {
    const SettingInfo& info = InfoOf(slider);
    const int p = std::clamp(position, info.minimum, info.maximum);
    switch (slider) {
    case Slider::Consistency:
        globals.FrameDelay = static_cast<std::int16_t>(FrameDelayAt(p));
        break;
    case Slider::Speed:
        globals.BaseSpeed = static_cast<std::int16_t>(BaseSpeedAt(p));
        break;
    case Slider::Distance:
        globals.SafeDistance = static_cast<std::int16_t>(SafeDistanceAt(p));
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
