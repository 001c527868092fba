// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderRecords.h"

#include <QtGlobal>
#include <array>

namespace tiko {

// Where everything of the options dialog stands, in twips (15 to the pixel), keyed by the slider
// whose words a label shows; the words are the slider's record's. Frames are placed in the dialog,
// labels and sliders in their frame.
enum class OptionsFrame { Simulation, Traffic };

// Each number in the tables below is a multiple of 15, so conversion to pixels leaves no
// remainder. Offsets count from the parent: a label at left 120 in the Traffic frame stands at
// 3720 + 120 = 3840 in the dialog, 256 pixels.
struct Box {
    int left, top, width, height;
};

struct FrameLayout {
    OptionsFrame frame;
    const char* name;
    // The source text, only marked for translation here. It has to be looked up at run time in the
    // same context, "tiko::Options", or the translation is not found.
    const char* caption;
    Box box;
};

// Which of its slider's words a label shows: the word for its lowest end, its label, or the word
// for its highest end.
enum class LabelShows { LowEnd, Label, HighEnd };

struct LabelLayout {
    OptionsFrame frame;
    const char* name;
    Slider slider;
    LabelShows shows;
    Box box;
    // Decides where the text stands inside a box that may be much wider than the text and overlap
    // its neighbours.
    Qt::Alignment alignment;
};

struct SliderLayout {
    Slider slider;
    OptionsFrame frame;
    Box box;
    Qt::Orientation orientation;
};

// The right edge of the Traffic frame: 3720 + 975 = 4695, or 313 pixels. Widening or moving that
// frame changes this too.
inline constexpr int kOptionsClientWidth = 4695;
// The bottom edge of both frames: 120 + 2415 = 2535, or 169 pixels.
inline constexpr int kOptionsClientHeight = 2535;

// The Simulation frame ends at 3615 and Traffic starts at 3720, which leaves a gap of 105 twips, 7
// pixels.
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

// Each simulation slider has its low end's word at the left, its label centred over it and its
// high end's word at the right. The traffic sliders share theirs: the word for their busiest
// end above both, the one for their quietest below, between their own labels.
inline constexpr std::array<LabelLayout, 13> kOptionsLabels{{
    {OptionsFrame::Simulation,
     "Smooth",
     Slider::Consistency,
     LabelShows::LowEnd,
     {120, 360, 615, 255},
     kLeft},
    {OptionsFrame::Simulation,
     "SimulationConsistency_",
     Slider::Consistency,
     LabelShows::Label,
     {120, 360, 3375, 255},
     kCentre},
    {OptionsFrame::Simulation,
     "Consistent",
     Slider::Consistency,
     LabelShows::HighEnd,
     {2760, 360, 735, 255},
     kRight},
    {OptionsFrame::Simulation,
     "Slow",
     Slider::Speed,
     LabelShows::LowEnd,
     {120, 1080, 375, 255},
     kLeft},
    {OptionsFrame::Simulation,
     "AverageCarSpeed_",
     Slider::Speed,
     LabelShows::Label,
     {120, 1080, 3375, 255},
     kCentre},
    {OptionsFrame::Simulation,
     "Label2",
     Slider::Speed,
     LabelShows::HighEnd,
     {3120, 1080, 375, 255},
     kRight},
    {OptionsFrame::Simulation,
     "RoadRage",
     Slider::Distance,
     LabelShows::LowEnd,
     {120, 1800, 855, 255},
     kLeft},
    {OptionsFrame::Simulation,
     "SafeDistance_",
     Slider::Distance,
     LabelShows::Label,
     {120, 1800, 3375, 255},
     kCentre},
    {OptionsFrame::Simulation,
     "Chicken",
     Slider::Distance,
     LabelShows::HighEnd,
     {2880, 1800, 615, 255},
     kRight},
    {OptionsFrame::Traffic,
     "Busy",
     Slider::TrafficN,
     LabelShows::LowEnd,
     {120, 360, 735, 255},
     kCentre},
    {OptionsFrame::Traffic, "L", Slider::TrafficN, LabelShows::Label, {120, 2040, 135, 255}, kLeft},
    {OptionsFrame::Traffic,
     "Quiet",
     Slider::TrafficN,
     LabelShows::HighEnd,
     {120, 2040, 735, 255},
     kCentre},
    {OptionsFrame::Traffic, "R", Slider::TrafficS, LabelShows::Label, {720, 2040, 135, 255}, kLeft},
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
