// SPDX-License-Identifier: MIT
#include "tiko-sim/report/TrafficSeries.h"

#include "picture/PixelGrid.h"
#include "tiko-sim/report/JsonNumbers.h"

#include <cerrno>

namespace tiko {

namespace {

constexpr double kRoadPixels = kRoadLengthTwips / kTwipsPerPixel;
// An interval's length in ms comes from decimal seconds, a little off where they have no exact
// binary form: a frame end that close to a nominal end has reached it.
constexpr double kReachedMs = 1e-6;

void AppendField(std::string& out, double value, int decimals = 4) {
    out += ',';
    AppendFixed(out, value, decimals);
}

} // namespace

std::unique_ptr<TrafficSeries> TrafficSeries::Begin(const QString& path, const RunSetup& setup,
                                                    double intervalSeconds, QString& reason) {
    auto file = CsvFile::Begin(path, reason);
    if (!file) {
        return nullptr;
    }
    file->Write(Header() + '\n');
    return std::unique_ptr<TrafficSeries>(
        new TrafficSeries(std::move(file), setup, intervalSeconds * 1000));
}

TrafficSeries::TrafficSeries(std::unique_ptr<CsvFile> file, const RunSetup& setup,
                             double intervalMs)
    : file_(std::move(file)),
      made_(PositionsCsvFields(setup.positions) + SetupCsvFields(setup) + '\n'),
      intervalMs_(intervalMs) {}

std::string TrafficSeries::Header() {
    return "lane,start_s,end_s,density_per_1000px,flow_per_min,speed_px_per_s,entered,left,"
           "on_road" +
           PositionsCsvHeader() + SetupCsvHeader();
}

Watched TrafficSeries::Watch(const Frame& frame) {
    elapsedMs_ += frame.sinceLastMs;
    moves_.AddFrame(frame.sinceLastMs, frame.traffic, frame.images,
                    [this](Lane lane, const RoadShare& share) { shares_[lane] += share; });
    for (const Lane lane : kLanes) {
        now_[lane] = {frame.traffic[lane].First, frame.traffic[lane].Last};
    }
    if (Reached(intervals_ + 1)) {
        EndInterval();
    }
    if (file_->Error() == 0) {
        return Watched::GoOn;
    }
    errno = file_->Error();
    return Watched::Failed;
}

bool TrafficSeries::Reached(std::int64_t intervals) const {
    return static_cast<double>(elapsedMs_) + kReachedMs >=
           static_cast<double>(intervals) * intervalMs_;
}

void TrafficSeries::EndInterval() {
    for (const Lane lane : kLanes) {
        AppendRow(lane, static_cast<double>(elapsedMs_ - startMs_));
        shares_[lane] = {};
        atStart_[lane] = now_[lane];
    }
    startMs_ = elapsedMs_;
    // A frame longer than the interval passes several nominal ends at once.
    while (Reached(intervals_ + 1)) {
        ++intervals_;
    }
}

// Edie's figures over the road and the interval: the time spent on the road per road length and
// duration, the distance covered per road length and duration, and the one per the other.
void TrafficSeries::AppendRow(Lane lane, double ms) {
    const RoadShare& share = shares_[lane];
    row_ = kLaneNames[lane];
    AppendField(row_, static_cast<double>(startMs_) / 1000, 3);
    AppendField(row_, static_cast<double>(elapsedMs_) / 1000, 3);
    AppendField(row_, share.timeMs / ms / kRoadPixels * 1000);
    AppendField(row_, share.distanceTwips / kRoadLengthTwips / ms * 60000);
    row_ += ',';
    if (share.timeMs > 0) {
        AppendFixed(row_, share.distanceTwips / kTwipsPerPixel / (share.timeMs / 1000), 4);
    }
    const Ends& start = atStart_[lane];
    const Ends& end = now_[lane];
    row_ += ',';
    AppendNumber(row_, end.last - start.last);
    row_ += ',';
    AppendNumber(row_, end.first - start.first);
    row_ += ',';
    AppendNumber(row_, end.last - end.first + 1);
    row_ += made_;
    file_->Write(row_);
}

QString TrafficSeries::Finish() {
    if (elapsedMs_ > startMs_) {
        EndInterval();
    }
    return file_->Finish();
}

} // namespace tiko
