// SPDX-License-Identifier: MIT
#include "tiko-sim/run/RunControls.h"

#include "settings/ParameterDerivation.h"

namespace tiko {

// Carries slider moves into the run's parameters, and pauses to its real clock if any.
void RunControls::MoveSlider(Slider slider, int position) {
    positions_.SetPosition(slider, position);
    // Derives from the stored position, which may differ from the one asked for.
    DeriveParameter(slider, positions_.Position(slider), parameters_);
}

void RunControls::Pause() {
    if (clock_) {
        clock_->Pause();
    }
}

void RunControls::Resume() {
    if (clock_) {
        clock_->Resume();
    }
}

} // namespace tiko
