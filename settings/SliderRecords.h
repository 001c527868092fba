// SPDX-License-Identifier: MIT
#pragma once

#include "sim/Globals.h"
#include "sim/Lane.h"
#include "sim/TrafficLevels.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>

namespace tiko {

// The five sliders of the options, in the order their settings are read and written.
enum class Slider { Consistency, Speed, Distance, TrafficN, TrafficS };

// What a slider's position is: a simulation parameter, derived from it when the slider moves, or
// a lane's traffic level, which the car generator reads live at every tick.
enum class SliderKind { Parameter, TrafficLevel };

// Everything about one slider, declared once: the settings file, the options dialog, the
// parameters, tiko-sim's command line, its figures and diagrams all read it. Its words are marked
// for translation in the context "tiko::Sliders" (SliderText gives them in the user's language).
struct SliderRecord {
    Slider slider;
    const char* key;     // its setting's key in the "Options" section, whatever the language
    const char* control; // its object name in the options dialog
    const char* option;  // its option on tiko-sim's command line: --frame-rate
    const char* title;   // its name, as a screen reader says it and the dialog shows it
    // What its lowest position means, and its highest, as the dialog says beside its ends.
    const char* lowEnd;
    const char* highEnd;
    // Its option's help: %1 and %2 stand for the ends of its range; a parameter's may show the
    // parameter there as %3 and %4.
    const char* help;
    int minimum;
    int maximum;
    int design; // where it stands before anything sets it, and what a missing setting reads as
    SliderKind kind;
    // A parameter's: which one, and what it is at a position within the range.
    std::int16_t Globals::*parameter = nullptr;
    int (*derive)(int position) = nullptr;
    // A parameter's value in words, %1 standing for it, where its unit means something to a user.
    const char* valueWords = nullptr;
    // A traffic level's lane.
    Lane lane = Lane::North;
    // Where the dialog's label beside it, or the figures and diagrams, call it something shorter
    // than its title.
    const char* label = nullptr;
    const char* name = nullptr;

    constexpr const char* Label() const { return label ? label : title; }
    constexpr const char* Name() const { return name ? name : title; }
};

// Both lanes' traffic sliders share the words for their ends, as they share the dialog's labels
// beside them.
inline constexpr const char* kTrafficBusiest = QT_TRANSLATE_NOOP("tiko::Sliders", "Busy");
inline constexpr const char* kTrafficQuietest = QT_TRANSLATE_NOOP("tiko::Sliders", "Quiet");

inline constexpr std::array<SliderRecord, 5> kSliders{{
    {.slider = Slider::Consistency,
     .key = "Frame Rate",
     .control = "Consistency",
     .option = "frame-rate",
     .title = QT_TRANSLATE_NOOP("tiko::Sliders", "Frame Rate"),
     .lowEnd = QT_TRANSLATE_NOOP("tiko::Sliders", "Smooth"),
     .highEnd = QT_TRANSLATE_NOOP("tiko::Sliders", "Consistent"),
     .help =
         QT_TRANSLATE_NOOP("tiko::Sliders", "Frame Rate slider, %1 (%3 ms frames) to %2 (%4 ms)."),
     .minimum = 1,
     .maximum = 9,
     .design = 5,
     .kind = SliderKind::Parameter,
     .parameter = &Globals::FrameDelay,
     .derive = [](int position) { return position * 10; },
     .valueWords = QT_TRANSLATE_NOOP("tiko::Sliders", "%1 ms frames")},
    {.slider = Slider::Speed,
     .key = "Car Speed",
     .control = "Speed",
     .option = "car-speed",
     .title = QT_TRANSLATE_NOOP("tiko::Sliders", "Car Speed"),
     .lowEnd = QT_TRANSLATE_NOOP("tiko::Sliders", "Slow"),
     .highEnd = QT_TRANSLATE_NOOP("tiko::Sliders", "Fast"),
     .help = QT_TRANSLATE_NOOP("tiko::Sliders", "Car Speed slider, %1 (slow) to %2 (fast)."),
     .minimum = 1,
     .maximum = 9,
     .design = 5,
     .kind = SliderKind::Parameter,
     .parameter = &Globals::BaseSpeed,
     .derive = [](int position) { return (position - 1) * 10; }},
    {.slider = Slider::Distance,
     .key = "Safe Distance",
     .control = "Distance",
     .option = "safe-distance",
     .title = QT_TRANSLATE_NOOP("tiko::Sliders", "Safe Distance"),
     .lowEnd = QT_TRANSLATE_NOOP("tiko::Sliders", "Road Rage"),
     .highEnd = QT_TRANSLATE_NOOP("tiko::Sliders", "Chicken"),
     .help = QT_TRANSLATE_NOOP("tiko::Sliders",
                               "Safe Distance slider, %1 (road rage) to %2 (chicken)."),
     .minimum = 1,
     .maximum = 9,
     .design = 5,
     .kind = SliderKind::Parameter,
     .parameter = &Globals::SafeDistance,
     .derive = [](int position) { return position * 250 + 500; }},
    {.slider = Slider::TrafficN,
     .key = "Traffic N",
     .control = "TrafficN",
     .option = "traffic-n",
     .title = QT_TRANSLATE_NOOP("tiko::Sliders", "Traffic in the left lane"),
     .lowEnd = kTrafficBusiest,
     .highEnd = kTrafficQuietest,
     .help = QT_TRANSLATE_NOOP("tiko::Sliders", "Left lane traffic, %1 (busy) to %2 (no cars)."),
     .minimum = 0,
     .maximum = kQuietestLevel,
     .design = 5,
     .kind = SliderKind::TrafficLevel,
     .lane = Lane::North,
     .label = QT_TRANSLATE_NOOP("tiko::Sliders", "L"),
     .name = QT_TRANSLATE_NOOP("tiko::Sliders", "Left lane traffic")},
    {.slider = Slider::TrafficS,
     .key = "Traffic S",
     .control = "TrafficS",
     .option = "traffic-s",
     .title = QT_TRANSLATE_NOOP("tiko::Sliders", "Traffic in the right lane"),
     .lowEnd = kTrafficBusiest,
     .highEnd = kTrafficQuietest,
     .help = QT_TRANSLATE_NOOP("tiko::Sliders", "Right lane traffic, %1 (busy) to %2 (no cars)."),
     .minimum = 0,
     .maximum = kQuietestLevel,
     .design = 5,
     .kind = SliderKind::TrafficLevel,
     .lane = Lane::South,
     .label = QT_TRANSLATE_NOOP("tiko::Sliders", "R"),
     .name = QT_TRANSLATE_NOOP("tiko::Sliders", "Right lane traffic")},
}};

// Where the settings are kept: the application's file, and its section that holds the keys.
inline constexpr const char* kSettingsApplication = "Brenk Tiko";
inline constexpr const char* kSettingsSection = "Options";

constexpr const SliderRecord& RecordOf(Slider slider) {
    return kSliders[static_cast<std::size_t>(slider)];
}

// The slider that sets the lane's traffic level.
constexpr Slider TrafficSliderOf(Lane lane) {
    for (const SliderRecord& record : kSliders) {
        if (record.kind == SliderKind::TrafficLevel && record.lane == lane) {
            return record.slider;
        }
    }
    return Slider::TrafficN;
}

// One of a slider's words in the user's language.
QString SliderText(const char* words);

} // namespace tiko
