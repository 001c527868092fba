// SPDX-License-Identifier: MIT
#pragma once

#include "settings/PositionStore.h"

#include <QSet>
#include <functional>

namespace tiko {

// The positions in force while the program runs, and their round trip through the store around
// the options dialog: read once before the dialog or the traffic needs them, saved at each close
// of the dialog, read afresh after that. A save that fails keeps the user's choice in force
// instead, and the next close tries again.
class PositionKeeper {
  public:
    // What a read ran into is told once per run, not at every read.
    using Tell = std::function<void(const QString& problem)>;

    PositionKeeper(PositionStore& store, Tell tell) : store_(store), tell_(std::move(tell)) {}

    // Reads the stored positions unless they are loaded already; true when it read them now.
    // They are read into a fresh set, so a setting that cannot be read stands at the design
    // position, as in a dialog loaded anew.
    bool Load();
    // Saves the positions; whatever the outcome, the next Load() loads again.
    SaveResult Save();

    SliderPositions& positions() { return positions_; }
    const SliderPositions& positions() const { return positions_; }

  private:
    PositionStore& store_;
    Tell tell_;
    QSet<QString> told_;
    SliderPositions positions_;
    bool loaded_ = false;
    bool saveFailed_ = false; // the last save failed, so the user's choice stays in force
};

} // namespace tiko
