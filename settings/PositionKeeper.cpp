// SPDX-License-Identifier: MIT
#include "PositionKeeper.h"

namespace tiko {

bool PositionKeeper::Load() {
    if (loaded_) {
        return false;
    }
    if (!saveFailed_) {
        SliderPositions stored;
        store_.ReadPositions(stored);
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
