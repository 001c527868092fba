// SPDX-License-Identifier: MIT
#include "tiko-sim/report/TripRows.h"

#include "picture/PixelGrid.h"
#include "tiko-sim/report/JsonNumbers.h"

#include <cerrno>

namespace tiko {

namespace {

// The cells' colours, as the listing's man page names them.
constexpr const char* kColourNames[kColourCells] = {"red",  "yellow",  "green", "cyan",
                                                    "blue", "magenta", "white"};

void AppendSeconds(std::string& out, double ms, int decimals = 3) {
    out += ',';
    AppendFixed(out, ms / 1000, decimals);
}

} // namespace

std::unique_ptr<TripRows> TripRows::Begin(const QString& path, const RunSetup& setup,
                                          double frameMs, QString& reason) {
    auto file = CsvFile::Begin(path, reason);
    if (!file) {
        return nullptr;
    }
    file->Write(Header() + '\n');
    return std::unique_ptr<TripRows>(new TripRows(std::move(file), setup, frameMs));
}

TripRows::TripRows(std::unique_ptr<CsvFile> file, const RunSetup& setup, double frameMs)
    : file_(std::move(file)),
      made_(PositionsCsvFields(setup.positions) + SetupCsvFields(setup) + '\n'),
      pxPerSecondPerTwipsPerFrame_(1000 / frameMs / kTwipsPerPixel) {}

std::string TripRows::Header() {
    return "lane,index,colour,speed_px_per_s,entered_s,left_s,travel_s,delay_s,following_s,"
           "status" +
           PositionsCsvHeader() + SetupCsvHeader();
}

// Times are whole milliseconds, so three decimals are exact; a delay is a share of a travel time
// and keeps six, so that the trips' mean is the summary's to its last decimal.
void TripRows::Take(const Trip& trip) {
    row_ = kLaneNames[trip.lane];
    row_ += ',';
    AppendNumber(row_, trip.index);
    row_ += ',';
    if (trip.cell && *trip.cell >= 0 && *trip.cell < kColourCells) {
        row_ += kColourNames[*trip.cell];
    }
    row_ += ',';
    AppendFixed(row_, trip.ownSpeed * pxPerSecondPerTwipsPerFrame_);
    AppendSeconds(row_, static_cast<double>(trip.enteredMs));
    if (trip.leftMs) {
        AppendSeconds(row_, static_cast<double>(*trip.leftMs));
        AppendSeconds(row_, static_cast<double>(*trip.leftMs - trip.enteredMs));
        AppendSeconds(row_, trip.delayMs, 6);
    } else {
        row_ += ",,,";
    }
    AppendSeconds(row_, static_cast<double>(trip.followingMs));
    row_ += trip.leftMs ? ",left" : ",on_road";
    row_ += made_;
    file_->Write(row_);
}

Watched TripRows::Watch(const Frame&) {
    if (file_->Error() == 0) {
        return Watched::GoOn;
    }
    errno = file_->Error();
    return Watched::Failed;
}

} // namespace tiko
