// SPDX-License-Identifier: MIT
#pragma once

#include "Globals.h"
#include "SliderPositions.h"

namespace tiko {

// Sets the one parameter that the slider drives from its position: FrameDelay for Consistency,
// BaseSpeed for Speed, SafeDistance for Distance. The traffic sliders drive none. The arithmetic
// is 32-bit and its result must fit the 16-bit parameter; std::overflow_error otherwise.
void DeriveParameter(Slider slider, int position, Globals& globals);

// Derives FrameDelay, BaseSpeed and SafeDistance, in that order.
void DeriveAllParameters(const SliderPositions& positions, Globals& globals);

} // namespace tiko
