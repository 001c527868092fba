// SPDX-License-Identifier: MIT
#pragma once

// A position store in memory, for the window's tests where a real file would prove nothing: it
// counts the window's reads and writes, and can be told to refuse saves.

#include "settings/PositionStore.h"

#include <optional>

namespace tiko::testing {

class MemoryPositionStore : public PositionStore {
  public:
    // What is stored: a read of nothing stored gives the design positions.
    mutable std::optional<SliderPositions> stored;
    // Why a save fails; saves succeed while it is empty.
    QString refusal;
    // What every read says got in the way.
    QStringList problems;
    mutable int reads = 0;
    mutable int writes = 0;

    QStringList ReadPositions(SliderPositions& positions) const override {
        ++reads;
        positions = stored.value_or(SliderPositions());
        return problems;
    }

    SaveResult WritePositions(const SliderPositions& positions) const override {
        ++writes;
        if (!refusal.isEmpty()) {
            return {false, "memory", refusal};
        }
        stored = positions;
        return {};
    }
};

} // namespace tiko::testing
