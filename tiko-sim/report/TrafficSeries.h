// SPDX-License-Identifier: MIT
#pragma once

#include "sim/RoadMoves.h"
#include "tiko-sim/report/CsvFile.h"
#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/run/FrameWatcher.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

namespace tiko {

// The traffic over time as rows of comma-separated values, one per interval and lane, written as
// each interval ends: its start and end, Edie's density, flow and space-mean speed over the
// window's road and the interval (as EdieFigures measures a whole run, RoadMoves' cars), the cars
// that entered and left in it and those on the road at its end; then how the run was made.
//
// The intervals join without gaps: each ends at the first frame end at or after its nominal end,
// a whole number of intervals from the run's start, and the next starts there. The last, at the
// run's end, may be shorter, and its row gives its real end.
//
// It looks at the cars only where one may cross an end of the road: a lane's cars keep their
// order, so the cars on the road are a run of indices from the oldest not yet past its far end
// to the newest that has reached it. Each spends the whole frame on the road but those crossing
// an end, whose part is worked out from their move; and the distance all cover in an interval is
// what their progress along the road grew by, a car past the far end having come the whole road.
// A car's speed never rises, as it only ever takes the speed of a slower car ahead, so each of
// the two cars at the road's ends is looked at again only once it may have come that far.
class TrafficSeries final : public FrameWatcher {
  public:
    // Ready to write into the file; empty, with the reason, where it cannot be replaced.
    static std::unique_ptr<TrafficSeries> Begin(const QString& path, const RunSetup& setup,
                                                double intervalSeconds, QString& reason);

    Watched Watch(const Frame& frame) override;
    // Writes the interval under way, if any frame ran in it.
    void RunEnded(const Frame& last) override;
    // The system's error of the write that failed; 0 while none has.
    int Error() const { return file_->Error(); }
    // Puts the file in its place; empty where done, else the reason.
    QString Finish() { return file_->Finish(); }

    static std::string Header();

  private:
    struct LaneCount {
        CarIndex past = 1;    // the oldest car not yet past the road's far end
        CarIndex reached = 1; // the oldest car that has not yet reached the road
        CarIndex first = 1;   // the lane's first and last car at the last frame end
        CarIndex last = 0;
        double timeMs = 0; // spent on the road in the interval under way, to settledMs
        std::uint64_t settledMs = 0;
        std::int64_t quietUntil = 0; // the first frame in which a car may cross an end
    };
    struct IntervalStart {
        CarIndex past = 1;
        CarIndex first = 1;
        CarIndex last = 0;
        double progress = 0;
    };

    TrafficSeries(std::unique_ptr<CsvFile> file, const RunSetup& setup, double intervalMs);
    void AddLaneFrame(Lane lane, double frameMs, const LaneState& state,
                      const CarImageTable& images);
    void Cross(Lane lane, double frameMs, const LaneState& state, const CarImageTable& images);
    // The first frame in which the lane's cars at the road's ends may have crossed them.
    std::int64_t NextCrossing(Lane lane, const LaneState& state, const CarImageTable& images) const;
    void Settle(LaneCount& count);
    // The run's clock at the end of that many intervals.
    std::uint64_t EndOf(std::int64_t intervals) const;
    void EndInterval(const TrafficState& traffic, const CarImageTable& images);
    void AppendRow(Lane lane, double ms, double distanceTwips);

    std::unique_ptr<CsvFile> file_;
    std::string made_;
    double intervalMs_;
    std::int64_t intervals_ = 0; // ended so far
    std::uint64_t nextEndMs_;
    std::uint64_t startMs_ = 0; // of the interval under way
    std::uint64_t elapsedMs_ = 0;
    std::int64_t frames_ = 0;
    PerLane<LaneCount> lanes_;
    PerLane<IntervalStart> starts_;
    std::string row_;
};

} // namespace tiko
