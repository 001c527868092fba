// SPDX-License-Identifier: MIT
#include "tiko-sim/report/EdieFigures.h"

#include "picture/PixelGrid.h"

namespace tiko {

namespace {

// Adds up, per lane, the time and distance on the road that RoadMoves reports for each frame, and
// divides the sums only when the figures are asked for.
constexpr double kRoadPixels = kRoadLengthTwips / kTwipsPerPixel;

} // namespace

Watched EdieFigures::Watch(const Frame& frame) {
    elapsedMs_ += frame.sinceLastMs;
    moves_.AddFrame(frame.sinceLastMs, frame.traffic, frame.images,
                    [this](Lane lane, const RoadShare& share) { totals_[lane] += share; });
    return Watched::GoOn;
}

PerLane<RoadFigures> EdieFigures::Figures() const {
    PerLane<RoadFigures> figures;
    for (const Lane lane : kLanes) {
        const RoadShare& totals = totals_[lane];
        // With no time elapsed the density keeps its default of 0 instead of dividing by zero.
        if (elapsedMs_ > 0) {
            // Car-milliseconds over elapsed milliseconds are the mean number of cars on the road:
            // 120000 over 60000 make 2.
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
