#pragma once

#include "SliderPositions.h"

#include <QString>

namespace tiko {

struct SaveResult {
    bool ok = true;
    QString filePath;
    QString reason; // why the settings could not be saved; empty when they were
};

// The per-user settings: an INI file in the XDG configuration folder,
// $XDG_CONFIG_HOME/Brenk Tiko.ini (~/.config/Brenk Tiko.ini), section [Options].
class SettingsStore {
  public:
    // The stored text under the key, or defaultText when the key is absent.
    QString ReadSetting(const QString& key, const QString& defaultText) const;

    // Reads the five settings into their sliders. A text that is no usable number leaves its
    // slider where it is; a number outside the slider's range puts it at the nearer end.
    void ReadPositions(SliderPositions& positions) const;

    // Writes all five positions. The file is replaced atomically; keys and sections the program
    // does not know are kept. A failure is reported, never thrown.
    SaveResult WritePositions(const SliderPositions& positions) const;

    QString FilePath() const;
};

} // namespace tiko
