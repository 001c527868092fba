// SPDX-License-Identifier: MIT
#include "tiko-sim/report/TripRows.h"

#include "picture/PixelGrid.h"
#include "tiko-sim/report/JsonNumbers.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace tiko {

namespace {

// The cells' colours, as the listing's man page names them.
constexpr std::string_view kColourNames[kColourCells] = {"red",  "yellow",  "green", "cyan",
                                                         "blue", "magenta", "white"};

// Room for the longest row without what it shares with every other: a lane, an index, a colour
// and six numbers of at most 21 characters, the commas and a status.
constexpr std::size_t kRowRoom = 5 + 20 + 7 + 6 * 21 + 10 + 8;

} // namespace

std::unique_ptr<TripRows> TripRows::Begin(const QString& path, const RunSetup& setup,
                                          double frameMs, QString& reason) {
    auto file = CsvFile::Begin(path, Header(), reason);
    if (!file) {
        return nullptr;
    }
    return std::unique_ptr<TripRows>(new TripRows(std::move(file), setup, frameMs));
}

TripRows::TripRows(std::unique_ptr<CsvFile> file, const RunSetup& setup, double frameMs)
    : file_(std::move(file)), made_(RunCsvFields(setup) + '\n'),
      pxPerSecondPerTwipsPerFrame_(1000 / frameMs / kTwipsPerPixel) {}

std::string TripRows::Header() {
    return "lane,index,colour,speed_px_per_s,entered_s,left_s,travel_s,delay_s,following_s,"
           "status" +
           RunCsvHeader();
}

// Times are whole milliseconds, so three decimals are exact; a delay is a share of a travel time
// and keeps six, so that the trips' mean is the summary's to its last decimal. Each row goes
// straight into the file's buffer.
bool TripRows::Take(const Trip& trip) {
    char* at = file_->Room(kRowRoom + made_.size());
    const auto put = [&at](std::string_view part) {
        std::memcpy(at, part.data(), part.size());
        at += part.size();
    };
    const auto seconds = [&](std::uint64_t ms) {
        *at++ = ',';
        at = PutDecimals(at, static_cast<std::int64_t>(ms), 3);
    };
    put(kLaneNames[trip.lane]);
    *at++ = ',';
    at = std::to_chars(at, at + 20, trip.index).ptr; // an index has at most 20 digits
    *at++ = ',';
    if (trip.cell && *trip.cell >= 0 && *trip.cell < kColourCells) {
        put(kColourNames[*trip.cell]);
    }
    *at++ = ',';
    at = PutDecimals(at, Scaled(trip.ownSpeed * pxPerSecondPerTwipsPerFrame_, 3), 3);
    seconds(trip.enteredMs);
    if (trip.leftMs) {
        seconds(*trip.leftMs);
        seconds(*trip.leftMs - trip.enteredMs);
        *at++ = ',';
        at = PutDecimals(at, Scaled(trip.delayMs / 1000, 6), 6);
    } else {
        put(",,,");
    }
    seconds(trip.followingMs);
    put(trip.leftMs ? ",left" : ",on_road");
    put(made_);
    file_->Wrote(at);
    return file_->Error() == 0;
}

} // namespace tiko
