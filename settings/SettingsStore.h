// SPDX-License-Identifier: MIT
#pragma once

#include "settings/PositionStore.h"

#include <QString>

namespace tiko {

// The per-user settings: an INI file in the XDG configuration folder,
// $XDG_CONFIG_HOME/Brenk Tiko.ini (~/.config/Brenk Tiko.ini), section [Options], read as QSettings
// reads it. A key missing there is looked for in the same file in each folder of
// $XDG_CONFIG_DIRS (/etc/xdg), where an administrator may set defaults.
class SettingsStore : public PositionStore {
  public:
    // Reads the five settings into their sliders. A text that is no number, a number that does
    // not fit 32 bits, and a value that QSettings reads as a list or any other type than text,
    // leave the slider where it is; a number within 32 bits but outside the slider's range puts it
    // at the nearer end. A file that is not a regular file of at most 1 MiB is not read, and is
    // one of the problems returned, as is a user's file that cannot be used at all.
    QStringList ReadPositions(SliderPositions& positions) const override;

    // Writes all five positions into the user's file, keeping every other byte of it. The file
    // is replaced whole, or not at all; a failure is reported with its reason, never thrown.
    SaveResult WritePositions(const SliderPositions& positions) const override;
};

} // namespace tiko
