// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"
#include "sim/Globals.h"
#include "sim/SteadyClock.h"

namespace tiko {

// What a watcher may change in the run it watches, between two frames, as the options dialog
// changes the window's traffic while it runs: a slider's position, from which a parameter is
// derived at once and which the generator reads at its next tick as a lane's traffic level; and
// whether the run's clock stands still, so that a pause is no part of the run.
class RunControls {
  public:
    // `clock` is the real clock the run goes by; none for the virtual clock, which stands still
    // between frames anyway.
    RunControls(SliderPositions& positions, Globals& parameters, SteadyClock* clock)
        : positions_(positions), parameters_(parameters), clock_(clock) {}

    const SliderPositions& Positions() const { return positions_; }
    // Puts the slider at the position, or at the nearer end of its range.
    void MoveSlider(Slider slider, int position);

    void Pause();
    void Resume();

  private:
    SliderPositions& positions_;
    Globals& parameters_;
    SteadyClock* clock_;
};

} // namespace tiko
