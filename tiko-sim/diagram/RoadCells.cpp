// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/RoadCells.h"

#include "picture/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

// The row of road a centre is in, counted from the road's lower end, where the position is 0; a
// centre on the line between two rows may count in either.
int RowOf(double centre) {
    constexpr double kRowsPerTwip = 1 / RoadCells::kRowTwips;
    const double fromBottom = kRoadLengthTwips - centre;
    return std::clamp(static_cast<int>(fromBottom * kRowsPerTwip), 0, RoadCells::kRows - 1);
}

} // namespace

RoadCells::RoadCells(double fromMs)
    : fromMs_(fromMs), spanMs_(kColumns), sampledMs_(fromMs),
      cells_(static_cast<std::size_t>(2 * kColumns * kRows)) {}

void RoadCells::AddFrame(double ms, const TrafficState& traffic, const CarImageTable& images) {
    // Frames before the stretch are not in its cells.
    if (ms <= fromMs_) {
        sampledMs_ = ms;
        return;
    }
    ++framesSince_;
    if (ms - sampledMs_ >= ColumnMs() / kSamplesPerColumn || framesSince_ >= kMostFramesBetween) {
        Sample(ms, traffic, images);
    }
}

void RoadCells::Sample(double ms, const TrafficState& traffic, const CarImageTable& images) {
    while (ms - fromMs_ >= spanMs_) {
        Widen();
    }
    const int column = std::clamp(static_cast<int>((ms - fromMs_) / ColumnMs()), 0, kColumns - 1);
    const double sinceMs = ms - sampledMs_;
    const double frameMs = sinceMs / static_cast<double>(framesSince_);
    // How long a move of that many twips took at the speed.
    const auto took = [frameMs](double twips, double speed) {
        return speed > 0 ? twips / speed * frameMs : 0.0;
    };
    for (const Lane lane : kLanes) {
        const LaneState& state = traffic[lane];
        const double entry = CarCentre(Geometry(lane).entryTop);
        const double farEnd = Geometry(lane).direction < 0 ? 0.0 : kRoadLengthTwips;
        RoadShare* cells = &At(lane, column, 0);
        IndexWindow<Seen>& seen = seen_[lane];
        seen.DropBelow(state.First, [&](CarIndex, const Seen& car) {
            AddMove(cells, took(std::abs(farEnd - car.centre), car.speed), car.centre, farEnd);
        });
        images.ForEachCar(lane, [&](CarIndex k, const CarRecord& car) {
            const double to = CarCentre(car.top);
            const double speed = state.Speed.Has(k) ? state.Speed[k] : 0;
            if (seen.Contains(k)) {
                AddMove(cells, sinceMs, seen[k].centre, to);
                seen[k] = {to, speed};
            } else {
                AddMove(cells, took(std::abs(to - entry), speed), entry, to);
                seen.ExtendTo(k, {to, speed});
            }
        });
    }
    sampledMs_ = ms;
    framesSince_ = 0;
}

// The move adds to each row it crosses its part there, and the time it took in proportion, as
// RoadMoves::Move does for the whole road; a car that stands, to its own row alone.
void RoadCells::AddMove(RoadShare* column, double ms, double from, double to) {
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    if (high < 0 || low > kRoadLengthTwips) {
        return;
    }
    if (from == to) {
        column[RowOf(from)].timeMs += ms;
        return;
    }
    const double msPerTwip = ms / (high - low);
    for (int row = RowOf(high); row <= RowOf(low); ++row) {
        const double rowLow = kRoadLengthTwips - (row + 1) * kRowTwips;
        const double covered = std::min(high, rowLow + kRowTwips) - std::max(low, rowLow);
        if (covered > 0) {
            column[row] += RoadShare{covered, covered * msPerTwip};
        }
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
