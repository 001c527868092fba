// SPDX-License-Identifier: MIT
#pragma once

#include "settings/SliderPositions.h"
#include "tiko-sim/report/EdieFigures.h"
#include "tiko-sim/report/TrafficFigures.h"

#include <QString>

namespace tiko {

// A sweep: one run at each position of a slider from `from` to `to`, the other sliders held.
// Traffic sweeps both lanes' sliders together.
struct Sweep {
    Slider slider = Slider::TrafficN;
    bool bothLanes = false; // every lane's traffic level at once
    int from = 0;
    int to = 0;

    int Runs() const { return to - from + 1; }
    // Whether a run of the sweep sets the slider itself.
    bool Sweeps(Slider other) const {
        return other == slider || (bothLanes && RecordOf(other).kind == SliderKind::TrafficLevel);
    }
    // The positions of the run at the given position of the swept slider.
    SliderPositions At(SliderPositions held, int position) const;
    int PositionIn(const SliderPositions& positions) const { return positions.Position(slider); }
};

// How far from the true mean a row's figure may lie: the half width of its 95% confidence
// interval over the row's replications, each empty with fewer than two values.
struct FigureSpread {
    std::optional<double> density;
    std::optional<double> flow;
    std::optional<double> speed;
    std::optional<double> travel;
    std::optional<double> delay;
    std::optional<double> following;
};

// One position of a sweep and what its traffic did: a single run's figures, or over several
// replications the means of the density, flow, speed, travel time, delay and following share,
// with their spread.
struct SweepResult {
    SliderPositions positions;
    RunFigures figures;
    PerLane<RoadFigures> road;
    PerLane<FigureSpread> spread;
};

// The swept slider as the user knows it, in the user's language: "Car Speed", "Traffic (both
// lanes)".
QString SweptName(const Sweep& sweep);
// What a sweep ran: "Traffic (both lanes) from 0 to 20, 20,000 frames a run".
QString SweepTitle(const Sweep& sweep, std::int64_t frames);
// The sliders a sweep held, with their positions: "Frame Rate 5, Car Speed 5, Safe Distance 5".
QString HeldSettings(const Sweep& sweep, const SliderPositions& positions);

} // namespace tiko
