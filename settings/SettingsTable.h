// SPDX-License-Identifier: MIT
#pragma once

#include "sim/TrafficLevels.h"

#include <array>

namespace tiko {

// The five sliders of the options, in the order their settings are read and written.
enum class Slider { Consistency, Speed, Distance, TrafficN, TrafficS };

struct SettingInfo {
    Slider slider;
    const char* control; // the slider's name in the options dialog
    const char* key;     // key of the setting in the "Options" section, whatever the language
    int minimum;
    int maximum;
};

// Every setting declared once: reading, writing, clamping and the dialog all use this table.
inline constexpr std::array<SettingInfo, 5> kSettings{{
    {Slider::Consistency, "Consistency", "Frame Rate", 1, 9},
    {Slider::Speed, "Speed", "Car Speed", 1, 9},
    {Slider::Distance, "Distance", "Safe Distance", 1, 9},
    {Slider::TrafficN, "TrafficN", "Traffic N", 0, kQuietestLevel},
    {Slider::TrafficS, "TrafficS", "Traffic S", 0, kQuietestLevel},
}};

inline constexpr const char* kSettingsApplication = "Brenk Tiko";
inline constexpr const char* kSettingsSection = "Options";
// Where every slider stands before anything sets it, and what a missing setting reads as.
inline constexpr int kDesignPosition = 5;

// The slider that sets each lane's traffic level.
inline constexpr PerLane<Slider> kTrafficSliders{Slider::TrafficN, Slider::TrafficS};

constexpr const SettingInfo& InfoOf(Slider slider) {
    return kSettings[static_cast<std::size_t>(slider)];
}

} // namespace tiko
