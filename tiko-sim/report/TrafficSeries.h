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
// window's road and the interval (as EdieFigures measures a whole run), the cars that entered
// and left in it and those on the road at its end; then how the run was made.
//
// The intervals join without gaps: each ends at the first frame end at or after its nominal end,
// a whole number of intervals from the run's start, and the next starts there. The last, at the
// run's end, may be shorter, and its row gives its real end.
class TrafficSeries final : public FrameWatcher {
  public:
    // Ready to write into the file; empty, with the reason, where it cannot be replaced.
    static std::unique_ptr<TrafficSeries> Begin(const QString& path, const RunSetup& setup,
                                                double intervalSeconds, QString& reason);

    Watched Watch(const Frame& frame) override;
    // The system's error of the write that failed; 0 while none has.
    int Error() const { return file_->Error(); }
    // Writes the interval under way, if any frame ran in it, and puts the file in its place;
    // empty where done, else the reason.
    QString Finish();

    static std::string Header();

  private:
    // A lane's first and last car index, whose steps count the cars that left and entered.
    struct Ends {
        CarIndex first = 1;
        CarIndex last = 0;
    };

    TrafficSeries(std::unique_ptr<CsvFile> file, const RunSetup& setup, double intervalMs);
    // Whether the run's clock has reached the nominal end of that many intervals.
    bool Reached(std::int64_t intervals) const;
    void EndInterval();
    void AppendRow(Lane lane, double ms);

    std::unique_ptr<CsvFile> file_;
    std::string made_;
    double intervalMs_;
    std::int64_t intervals_ = 0; // ended so far
    std::uint64_t startMs_ = 0;  // of the interval under way
    std::uint64_t elapsedMs_ = 0;
    RoadMoves moves_;
    PerLane<RoadShare> shares_; // of the interval under way
    PerLane<Ends> atStart_;
    PerLane<Ends> now_;
    std::string row_;
};

} // namespace tiko
