// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SettingsTable.h"

#include <QtGlobal>
#include <array>

namespace tiko {

// Where everything of the options dialog stands, in twips (15 to the pixel). Frames are placed
// in the dialog, labels and sliders in their frame.
enum class OptionsFrame { Simulation, Traffic };

struct Box {
    int left, top, width, height;
};

struct FrameLayout {
    OptionsFrame frame;
    const char* name;
    const char* caption;
    Box box;
};

struct LabelLayout {
    OptionsFrame frame;
    const char* name;
    const char* caption;
    Box box;
    Qt::Alignment alignment;
};

struct SliderLayout {
    Slider slider;
    OptionsFrame frame;
    Box box;
    Qt::Orientation orientation;
    const char* title;  // its name to a screen reader
    const char* lowEnd; // what its lowest position means, and its highest
    const char* highEnd;
};

inline constexpr int kOptionsClientWidth = 4695;
inline constexpr int kOptionsClientHeight = 2535;

inline constexpr std::array<FrameLayout, 2> kOptionsFrames{{
    {OptionsFrame::Simulation,
     "Simulation",
     QT_TRANSLATE_NOOP("tiko::Options", "Simulation"),
     {0, 120, 3615, 2415}},
    {OptionsFrame::Traffic,
     "Traffic",
     QT_TRANSLATE_NOOP("tiko::Options", "Traffic"),
     {3720, 120, 975, 2415}},
}};

inline constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

inline constexpr std::array<LabelLayout, 13> kOptionsLabels{{
    {OptionsFrame::Simulation,
     "Smooth",
     QT_TRANSLATE_NOOP("tiko::Options", "Smooth"),
     {120, 360, 615, 255},
     kLeft},
    {OptionsFrame::Simulation,
     "SimulationConsistency_",
     QT_TRANSLATE_NOOP("tiko::Options", "Frame Rate"),
     {120, 360, 3375, 255},
     kCentre},
    {OptionsFrame::Simulation,
     "Consistent",
     QT_TRANSLATE_NOOP("tiko::Options", "Consistent"),
     {2760, 360, 735, 255},
     kRight},
    {OptionsFrame::Simulation,
     "Slow",
     QT_TRANSLATE_NOOP("tiko::Options", "Slow"),
     {120, 1080, 375, 255},
     kLeft},
    {OptionsFrame::Simulation,
     "AverageCarSpeed_",
     QT_TRANSLATE_NOOP("tiko::Options", "Car Speed"),
     {120, 1080, 3375, 255},
     kCentre},
    {OptionsFrame::Simulation,
     "Label2",
     QT_TRANSLATE_NOOP("tiko::Options", "Fast"),
     {3120, 1080, 375, 255},
     kRight},
    {OptionsFrame::Simulation,
     "RoadRage",
     QT_TRANSLATE_NOOP("tiko::Options", "Road Rage"),
     {120, 1800, 855, 255},
     kLeft},
    {OptionsFrame::Simulation,
     "SafeDistance_",
     QT_TRANSLATE_NOOP("tiko::Options", "Safe Distance"),
     {120, 1800, 3375, 255},
     kCentre},
    {OptionsFrame::Simulation,
     "Chicken",
     QT_TRANSLATE_NOOP("tiko::Options", "Chicken"),
     {2880, 1800, 615, 255},
     kRight},
    {OptionsFrame::Traffic,
     "Busy",
     QT_TRANSLATE_NOOP("tiko::Options", "Busy"),
     {120, 360, 735, 255},
     kCentre},
    {OptionsFrame::Traffic,
     "L",
     QT_TRANSLATE_NOOP("tiko::Options", "L"),
     {120, 2040, 135, 255},
     kLeft},
    {OptionsFrame::Traffic,
     "Quiet",
     QT_TRANSLATE_NOOP("tiko::Options", "Quiet"),
     {120, 2040, 735, 255},
     kCentre},
    {OptionsFrame::Traffic,
     "R",
     QT_TRANSLATE_NOOP("tiko::Options", "R"),
     {720, 2040, 135, 255},
     kLeft},
}};

// In tab order: Distance first, where the dialog opens with the focus.
inline constexpr std::array<SliderLayout, 5> kOptionsSliders{{
    {Slider::Distance,
     OptionsFrame::Simulation,
     {120, 2040, 3375, 255},
     Qt::Horizontal,
     QT_TRANSLATE_NOOP("tiko::Options", "Safe Distance"),
     QT_TRANSLATE_NOOP("tiko::Options", "Road Rage"),
     QT_TRANSLATE_NOOP("tiko::Options", "Chicken")},
    {Slider::Speed,
     OptionsFrame::Simulation,
     {120, 1320, 3375, 255},
     Qt::Horizontal,
     QT_TRANSLATE_NOOP("tiko::Options", "Car Speed"),
     QT_TRANSLATE_NOOP("tiko::Options", "Slow"),
     QT_TRANSLATE_NOOP("tiko::Options", "Fast")},
    {Slider::Consistency,
     OptionsFrame::Simulation,
     {120, 600, 3375, 255},
     Qt::Horizontal,
     QT_TRANSLATE_NOOP("tiko::Options", "Frame Rate"),
     QT_TRANSLATE_NOOP("tiko::Options", "Smooth"),
     QT_TRANSLATE_NOOP("tiko::Options", "Consistent")},
    {Slider::TrafficN,
     OptionsFrame::Traffic,
     {120, 600, 270, 1455},
     Qt::Vertical,
     QT_TRANSLATE_NOOP("tiko::Options", "Traffic in the left lane"),
     QT_TRANSLATE_NOOP("tiko::Options", "Busy"),
     QT_TRANSLATE_NOOP("tiko::Options", "Quiet")},
    {Slider::TrafficS,
     OptionsFrame::Traffic,
     {600, 600, 270, 1455},
     Qt::Vertical,
     QT_TRANSLATE_NOOP("tiko::Options", "Traffic in the right lane"),
     QT_TRANSLATE_NOOP("tiko::Options", "Busy"),
     QT_TRANSLATE_NOOP("tiko::Options", "Quiet")},
}};

} // namespace tiko
