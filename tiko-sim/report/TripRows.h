// SPDX-License-Identifier: MIT
#pragma once

#include "tiko-sim/report/CsvFile.h"
#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/TrafficFigures.h"

#include <QString>
#include <memory>
#include <string>

namespace tiko {

// Each car's trip as a row of comma-separated values, written as the car leaves, then a row for
// each car still on the road at the end, which has no exit: the lane, the car's index, colour and
// own speed, when it entered and left the road, its travel time, its delay against its own free
// travel and the time it followed a slower car, and whether it left; then how the run was made.
class TripRows final : public TripSink {
  public:
    // Ready to write into the file; empty, with the reason, where it cannot be replaced.
    static std::unique_ptr<TripRows> Begin(const QString& path, const RunSetup& setup,
                                           double frameMs, QString& reason);

    bool Take(const Trip& trip) override;
    // The system's error of the write that failed; 0 while none has.
    int Error() const override { return file_->Error(); }
    // Puts the file in its place once the cars still on the road have been told; empty where
    // done, else the reason.
    QString Finish() { return file_->Finish(); }

    static std::string Header();

  private:
    TripRows(std::unique_ptr<CsvFile> file, const RunSetup& setup, double frameMs);

    std::unique_ptr<CsvFile> file_;
    std::string made_; // how the run was made, the same in every row
    double pxPerSecondPerTwipsPerFrame_;
};

} // namespace tiko
