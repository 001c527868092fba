// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"

#include <QString>
#include <QStringList>

namespace tiko {

struct SaveResult {
    bool ok = true;
    QString filePath;
    QString reason; // why the settings could not be saved; empty when they were
};

// Where the five slider positions are kept between runs.
class PositionStore {
  public:
    virtual ~PositionStore() = default;

    // Reads the stored positions into their sliders; a slider whose setting is unusable stays
    // where it is. Returns what got in the way, each a line for the user; none where nothing did.
    virtual QStringList ReadPositions(SliderPositions& positions) const = 0;
    // Stores all five positions; a failure is reported with its reason, never thrown.
    virtual SaveResult WritePositions(const SliderPositions& positions) const = 0;
};

} // namespace tiko
