// SPDX-License-Identifier: MIT
#include "tiko-sim/report/EdieFigures.h"

#include "picture/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

constexpr double kRoadPixels = kRoadLengthTwips / kTwipsPerPixel;

double Centre(float top) {
    return static_cast<double>(top) + kCarHeightTwips / 2;
}

double OnRoad(double centre) {
    return std::clamp(centre, 0.0, static_cast<double>(kRoadLengthTwips));
}

} // namespace

Watched EdieFigures::Watch(const Frame& frame) {
    elapsedMs_ += frame.sinceLastMs;
    for (const Lane lane : kLanes) {
        AddLaneFrame(lane, frame.sinceLastMs, frame.traffic[lane], frame.images);
    }
    return Watched::GoOn;
}

// A car that left in this frame was already beyond the road's end at the last one's: leaving
// takes more than 225 twips (15 px) past the end, and no car moves more than 129 in a frame. So
// its last move adds nothing to the road's totals.
void EdieFigures::AddLaneFrame(Lane lane, double frameMs, const LaneState& state,
                               const CarImageTable& images) {
    LaneTotals& totals = lanes_[lane];
    totals.centres.DropBelow(state.First);
    images.ForEachCar(lane, [&](CarIndex k, const CarRecord& car) {
        const double centre = Centre(car.top);
        if (totals.centres.Contains(k)) {
            AddMove(totals, frameMs, totals.centres[k], centre);
            totals.centres[k] = centre;
        } else {
            totals.centres.ExtendTo(k, centre); // admitted in this frame, at the entry
        }
    });
}

// The part of a straight move from one place to another that lies on the road, and the part of
// the frame spent on it; a car that stands spends the whole frame where it is.
void EdieFigures::AddMove(LaneTotals& totals, double frameMs, double from, double to) {
    const double covered = std::abs(OnRoad(to) - OnRoad(from));
    if (from == to) {
        totals.timeMs += OnRoad(from) == from ? frameMs : 0;
        return;
    }
    totals.distanceTwips += covered;
    totals.timeMs += frameMs * covered / std::abs(to - from);
}

PerLane<RoadFigures> EdieFigures::Figures() const {
    PerLane<RoadFigures> figures;
    for (const Lane lane : kLanes) {
        const LaneTotals& totals = lanes_[lane];
        if (elapsedMs_ > 0) {
            figures[lane].densityPer1000Px =
                totals.timeMs / static_cast<double>(elapsedMs_) / kRoadPixels * 1000;
        }
        if (totals.timeMs > 0) {
            figures[lane].speedPxPerSecond =
                totals.distanceTwips / kTwipsPerPixel / (totals.timeMs / 1000);
        }
    }
    return figures;
}

} // namespace tiko
