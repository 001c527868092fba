// SPDX-License-Identifier: MIT
#include "tiko-sim/report/TrafficSeries.h"

#include "picture/PixelGrid.h"
#include "tiko-sim/report/JsonNumbers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

namespace tiko {

namespace {

constexpr double kRoadPixels = kRoadLengthTwips / kTwipsPerPixel;
// An interval's length in ms comes from decimal seconds, a little off where they have no exact
// binary form: a frame end that close to a nominal end has reached it.
constexpr double kReachedMs = 1e-6;

// Each lane's ends of the window's road, as a centre's twips from the road's top: where its cars
// reach it and where they pass beyond it, each strictly past the line in their direction.
constexpr PerLane<float> kNearEnd{kRoadLengthTwips, 0};
constexpr PerLane<float> kFarEnd{0, kRoadLengthTwips};

// How far along the window's road a centre has come, from 0 before it to the road's length
// beyond it.
double Progress(Lane lane, double centre) {
    const double on = std::clamp(centre, 0.0, static_cast<double>(kRoadLengthTwips));
    return Geometry(lane).direction < 0 ? kRoadLengthTwips - on : on;
}

void AppendField(std::string& out, double value) {
    out += ',';
    AppendRounded(out, value, 4);
}

} // namespace

std::unique_ptr<TrafficSeries> TrafficSeries::Begin(const QString& path, const RunSetup& setup,
                                                    double intervalSeconds, QString& reason) {
    auto file = CsvFile::Begin(path, Header(), reason);
    if (!file) {
        return nullptr;
    }
    return std::unique_ptr<TrafficSeries>(
        new TrafficSeries(std::move(file), setup, intervalSeconds * 1000));
}

TrafficSeries::TrafficSeries(std::unique_ptr<CsvFile> file, const RunSetup& setup,
                             double intervalMs)
    : file_(std::move(file)), made_(RunCsvFields(setup) + '\n'), intervalMs_(intervalMs),
      nextEndMs_(EndOf(1)) {}

std::string TrafficSeries::Header() {
    return "lane,start_s,end_s,density_per_1000px,flow_per_min,speed_px_per_s,entered,left,"
           "on_road" +
           RunCsvHeader();
}

// Inline, since most frames of most lanes only count.
inline void TrafficSeries::AddLaneFrame(Lane lane, double frameMs, const LaneState& state,
                                        const CarImageTable& images) {
    LaneCount& count = lanes_[lane];
    if (frames_ >= count.quietUntil) {
        Cross(lane, frameMs, state, images);
        count.quietUntil = NextCrossing(lane, state, images);
    } else if (state.Last > count.last && count.reached > count.last) {
        // A new car, still at its entry, is the next to reach the road.
        count.quietUntil = std::min(count.quietUntil, NextCrossing(lane, state, images));
    }
    count.first = state.First;
    count.last = state.Last;
}

// Most frames only count; a write happens only where an interval ends.
Watched TrafficSeries::Watch(const Frame& frame) {
    elapsedMs_ += frame.sinceLastMs;
    ++frames_;
    for (const Lane lane : kLanes) {
        AddLaneFrame(lane, frame.sinceLastMs, frame.traffic[lane], frame.images);
    }
    if (elapsedMs_ < nextEndMs_) {
        return Watched::GoOn;
    }
    EndInterval(frame.traffic, frame.images);
    if (file_->Error() == 0) {
        return Watched::GoOn;
    }
    errno = file_->Error();
    return Watched::Failed;
}

// A car moves by its speed at the frame's end: only the car ahead changes it, before the car
// moves. A car that left the road was past its far end a frame before (RoadMoves), so the cars
// counted on the road all have images.
void TrafficSeries::Cross(Lane lane, double frameMs, const LaneState& state,
                          const CarImageTable& images) {
    LaneCount& count = lanes_[lane];
    Settle(count);
    const auto crossing = [&](CarIndex k, const CarRecord& car) {
        const double to = CarCentre(car.top);
        const double from = to - Geometry(lane).direction * state.Speed[k];
        return RoadMoves::Move(frameMs, from, to).timeMs;
    };
    for (; count.past < count.reached; ++count.past) {
        const CarRecord* car = images.RecordOf(lane, count.past);
        if (car && !Beyond(lane, CarCentre(car->top), kFarEnd[lane])) {
            break;
        }
        count.timeMs += (car ? crossing(count.past, *car) : 0) - frameMs;
    }
    for (; count.reached <= state.Last; ++count.reached) {
        const CarRecord* car = images.RecordOf(lane, count.reached);
        if (!car || count.reached > count.last ||
            !Beyond(lane, CarCentre(car->top), kNearEnd[lane])) {
            break; // not there yet, or admitted in this frame and still at its entry
        }
        count.timeMs += crossing(count.reached, *car);
    }
}

std::int64_t TrafficSeries::NextCrossing(Lane lane, const LaneState& state,
                                         const CarImageTable& images) const {
    const LaneCount& count = lanes_[lane];
    // Frames the car needs at least to have come farther than the end, at its speed now; a car
    // that stands never gets there (it stands at its entry, and no car comes behind it).
    double soonest = std::numeric_limits<double>::infinity();
    const auto after = [&](CarIndex k, double end) {
        const CarRecord* car = images.RecordOf(lane, k);
        if (car && state.Speed.Has(k) && state.Speed[k] > 0) {
            soonest = std::min(
                soonest, std::floor(std::abs(CarCentre(car->top) - end) / state.Speed[k]) + 1);
        }
    };
    if (count.past < count.reached) {
        after(count.past, kFarEnd[lane]);
    }
    if (count.reached <= state.Last) {
        after(count.reached, kNearEnd[lane]);
    }
    return soonest < 1e15 ? frames_ + static_cast<std::int64_t>(soonest)
                          : std::numeric_limits<std::int64_t>::max();
}

// The cars on the road since it was last settled spent the time since on it.
void TrafficSeries::Settle(LaneCount& count) {
    count.timeMs += static_cast<double>(count.reached - count.past) *
                    static_cast<double>(elapsedMs_ - count.settledMs);
    count.settledMs = elapsedMs_;
}

// Frame ends are whole milliseconds: the first at or after the nominal end of that many
// intervals.
std::uint64_t TrafficSeries::EndOf(std::int64_t intervals) const {
    return static_cast<std::uint64_t>(
        std::ceil(static_cast<double>(intervals) * intervalMs_ - kReachedMs));
}

void TrafficSeries::EndInterval(const TrafficState& traffic, const CarImageTable& images) {
    for (const Lane lane : kLanes) {
        LaneCount& count = lanes_[lane];
        Settle(count);
        double progress = 0;
        for (CarIndex k = count.past; k < count.reached; ++k) {
            progress += Progress(lane, CarCentre(images.RecordOf(lane, k)->top));
        }
        IntervalStart& start = starts_[lane];
        const double distance = progress - start.progress +
                                kRoadLengthTwips * static_cast<double>(count.past - start.past);
        AppendRow(lane, static_cast<double>(elapsedMs_ - startMs_), distance);
        start = {count.past, traffic[lane].First, traffic[lane].Last, progress};
        count.timeMs = 0;
    }
    startMs_ = elapsedMs_;
    // A frame longer than the interval passes several nominal ends at once.
    while (EndOf(intervals_ + 1) <= elapsedMs_) {
        ++intervals_;
    }
    nextEndMs_ = EndOf(intervals_ + 1);
}

// Edie's figures over the road and the interval: the time spent on the road per road length and
// duration, the distance covered per road length and duration, and the one per the other.
void TrafficSeries::AppendRow(Lane lane, double ms, double distanceTwips) {
    const double timeMs = lanes_[lane].timeMs;
    const IntervalStart& start = starts_[lane];
    const LaneCount& end = lanes_[lane];
    row_ = kLaneNames[lane];
    row_ += ',';
    AppendDecimals(row_, static_cast<std::int64_t>(startMs_), 3);
    row_ += ',';
    AppendDecimals(row_, static_cast<std::int64_t>(elapsedMs_), 3);
    AppendField(row_, timeMs / ms / kRoadPixels * 1000);
    AppendField(row_, distanceTwips / kRoadLengthTwips / ms * 60000);
    row_ += ',';
    if (timeMs > 0) {
        AppendRounded(row_, distanceTwips / kTwipsPerPixel / (timeMs / 1000), 4);
    }
    row_ += ',';
    AppendNumber(row_, end.last - start.last);
    row_ += ',';
    AppendNumber(row_, end.first - start.first);
    row_ += ',';
    AppendNumber(row_, end.last - end.first + 1);
    row_ += made_;
    file_->Write(row_);
}

void TrafficSeries::RunEnded(const Frame& last) {
    if (elapsedMs_ > startMs_) {
        EndInterval(last.traffic, last.images);
    }
}

} // namespace tiko
