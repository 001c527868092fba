// SPDX-License-Identifier: MIT
#include "settings/PositionKeeper.h"

namespace tiko {

// Load and Save work together through two flags: a save clears loaded_, so the next load reads the
// store again, unless saveFailed_ is set, when positions_ stays as the user left it.
bool PositionKeeper::Load() {
    if (loaded_) {
        return false;
    }
    if (!saveFailed_) {
        SliderPositions stored;
        for (const QString& problem : store_.ReadPositions(stored)) {
            if (!told_.contains(problem)) {
                told_.insert(problem);
                tell_(problem);
            }
        }
        positions_ = stored;
    }
    loaded_ = true;
    return true;
}

SaveResult PositionKeeper::Save() {
    const SaveResult result = store_.WritePositions(positions_);
    saveFailed_ = !result.ok;
    loaded_ = false;
    return result;
}

} // namespace tiko
