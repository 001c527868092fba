// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/RoadCells.h"

#include "picture/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

// The row of road a centre is in, counted from the road's lower end, where the position is 0.
int RowOf(double centre) {
    const double fromBottom = kRoadLengthTwips - centre;
    return std::clamp(static_cast<int>(std::floor(fromBottom / RoadCells::kRowTwips)), 0,
                      RoadCells::kRows - 1);
}

} // namespace

RoadCells::RoadCells(double fromMs)
    : fromMs_(fromMs), spanMs_(kColumns), cells_(static_cast<std::size_t>(2 * kColumns * kRows)) {}

void RoadCells::AddFrame(double ms, double frameMs, const TrafficState& traffic,
                         const CarImageTable& images) {
    while (ms - fromMs_ >= spanMs_) {
        Widen();
    }
    // Frames before the stretch only show where the cars were as it began.
    const bool within = ms > fromMs_;
    const int column = std::clamp(static_cast<int>((ms - fromMs_) / ColumnMs()), 0, kColumns - 1);
    moves_.ForEachMove(traffic, images, [&](Lane lane, double from, double to) {
        if (within) {
            AddMove(lane, column, frameMs, from, to);
        }
    });
}

// The move adds to each row it crosses its part there; a car that stands, to its own row alone.
void RoadCells::AddMove(Lane lane, int column, double frameMs, double from, double to) {
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    if (high < 0 || low > kRoadLengthTwips) {
        return;
    }
    if (from == to) {
        At(lane, column, RowOf(from)).timeMs += frameMs;
        return;
    }
    for (int row = RowOf(high); row <= RowOf(low); ++row) {
        const double rowLow = kRoadLengthTwips - (row + 1) * kRowTwips;
        At(lane, column, row) += RoadMoves::Move(frameMs, from, to, rowLow, rowLow + kRowTwips);
    }
}

void RoadCells::Widen() {
    for (const Lane lane : kLanes) {
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                RoadShare merged;
                if (2 * column + 1 < kColumns) {
                    merged = At(lane, 2 * column, row);
                    merged += At(lane, 2 * column + 1, row);
                }
                At(lane, column, row) = merged;
            }
        }
    }
    spanMs_ *= 2;
}

std::optional<double> RoadCells::Speed(Lane lane, int column, int row) const {
    const RoadShare& cell = Cell(lane, column, row);
    if (!(cell.timeMs > 0)) {
        return std::nullopt;
    }
    return cell.distanceTwips / kTwipsPerPixel / (cell.timeMs / 1000);
}

} // namespace tiko
