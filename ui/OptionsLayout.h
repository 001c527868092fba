/*
 * Lays out the options dialog as compile-time tables of frames, labels and sliders. Each label and
 * slider row names the frame it belongs to, and its box counts from that frame's corner, so moving
 * a frame carries its contents along. Every measure divides evenly by 15 and so lands on a whole
 * pixel.
 */
#pragma once

#include "SettingsTable.h"

#include <Qt>
#include <array>

namespace tiko {

// Where everything of the options dialog stands, in twips (15 to the pixel). Frames are placed
// in the dialog, labels and sliders in their frame.
enum class OptionsFrame { Simulation, Traffic };

// Width and height are extents, not far edges: the Consistent label ends at 2760 + 735 = 3495.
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
};

// The frames reach exactly to this size: Traffic ends at 3720 + 975 = 4695 across, and both frames
// at 120 + 2415 = 2535 down.
inline constexpr int kOptionsClientWidth = 4695;
inline constexpr int kOptionsClientHeight = 2535;

inline constexpr std::array<FrameLayout, 2> kOptionsFrames{{
    {OptionsFrame::Simulation, "Simulation", "Simulation", {0, 120, 3615, 2415}},
    {OptionsFrame::Traffic, "Traffic", "Traffic", {3720, 120, 975, 2415}},
}};

inline constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The middle label of each Simulation row spans the slider's full 3375 twips, so its caption
// centres over the slider while its box overlaps the labels at both ends; an opaque label
// background could hide its neighbours. The array size must follow the rows, since a missing row
// would leave an entry with null text.
inline constexpr std::array<LabelLayout, 13> kOptionsLabels{{
    {OptionsFrame::Simulation, "Smooth", "Smooth", {120, 360, 615, 255}, kLeft},
    {OptionsFrame::Simulation,
     "SimulationConsistency_",
     "Frame Rate",
     {120, 360, 3375, 255},
     kCentre},
    {OptionsFrame::Simulation, "Consistent", "Consistent", {2760, 360, 735, 255}, kRight},
    {OptionsFrame::Simulation, "Slow", "Slow", {120, 1080, 375, 255}, kLeft},
    {OptionsFrame::Simulation, "AverageCarSpeed_", "Car Speed", {120, 1080, 3375, 255}, kCentre},
    {OptionsFrame::Simulation, "Label2", "Fast", {3120, 1080, 375, 255}, kRight},
    {OptionsFrame::Simulation, "RoadRage", "Road Rage", {120, 1800, 855, 255}, kLeft},
    {OptionsFrame::Simulation, "SafeDistance_", "Safe Distance", {120, 1800, 3375, 255}, kCentre},
    {OptionsFrame::Simulation, "Chicken", "Chicken", {2880, 1800, 615, 255}, kRight},
    {OptionsFrame::Traffic, "Busy", "Busy", {120, 360, 735, 255}, kCentre},
    {OptionsFrame::Traffic, "L", "L", {120, 2040, 135, 255}, kLeft},
    {OptionsFrame::Traffic, "Quiet", "Quiet", {120, 2040, 735, 255}, kCentre},
    {OptionsFrame::Traffic, "R", "R", {720, 2040, 135, 255}, kLeft},
}};

// In tab order: Distance first, where the dialog opens with the focus.
inline constexpr std::array<SliderLayout, 5> kOptionsSliders{{
    {Slider::Distance, OptionsFrame::Simulation, {120, 2040, 3375, 255}, Qt::Horizontal},
    {Slider::Speed, OptionsFrame::Simulation, {120, 1320, 3375, 255}, Qt::Horizontal},
    {Slider::Consistency, OptionsFrame::Simulation, {120, 600, 3375, 255}, Qt::Horizontal},
    {Slider::TrafficN, OptionsFrame::Traffic, {120, 600, 270, 1455}, Qt::Vertical},
    {Slider::TrafficS, OptionsFrame::Traffic, {600, 600, 270, 1455}, Qt::Vertical},
}};

} // namespace tiko
