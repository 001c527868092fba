// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"
#include "sim/Globals.h"

namespace tiko {

// Sets the one parameter that the slider drives from its position, as its record derives it:
// FrameDelay for Consistency, BaseSpeed for Speed, SafeDistance for Distance. The traffic sliders
// drive none. A position outside the slider's range counts as its nearer end.
void DeriveParameter(Slider slider, int position, Globals& globals);

// Derives every parameter, in the sliders' order: FrameDelay, BaseSpeed, SafeDistance.
void DeriveAllParameters(const SliderPositions& positions, Globals& globals);

} // namespace tiko
