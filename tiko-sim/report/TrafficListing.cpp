// SPDX-License-Identifier: MIT
#include "tiko-sim/report/TrafficListing.h"

#include "tiko-sim/report/JsonNumbers.h"
#include "tiko-sim/report/WriteLine.h"

namespace tiko {

namespace {

// Writes the traffic of chosen frames as JSON, one object to a line. Watch passes over frames
// whose number is not a multiple of listEvery_, has ListCars build the object in line_, and
// reports Failed when writing it does not succeed. ListCars calls AppendLane once per lane, which
// adds the index range and then the cars that have an image record.
void AppendLane(std::string& out, Lane lane, const TrafficState& traffic,
                const CarImageTable& images) {
    const LaneState& state = traffic[lane];
    out += "{\"first\":";
    AppendNumber(out, state.First);
    out += ",\"last\":";
    AppendNumber(out, state.Last);
    out += ",\"cars\":[";
    bool first = true;
    images.ForEachCar(lane, [&](std::int64_t index, const CarRecord& car) {
        out += first ? "{\"index\":" : ",{\"index\":";
        first = false;
        AppendNumber(out, index);
        out += ",\"left\":";
        AppendReal(out, car.left);
        out += ",\"top\":";
        AppendReal(out, car.top);
        out += car.visible ? ",\"visible\":true,\"cell\":" : ",\"visible\":false,\"cell\":";
        if (car.cell) {
            AppendNumber(out, *car.cell);
        } else {
            out += "null";
        }
        out += ",\"speed\":";
        // A car can be listed without having a speed slot, so the slot is checked before it is
        // read.
        if (state.Speed.Has(index)) {
            AppendReal(out, state.Speed[index]);
        } else {
            out += "null";
        }
        out += '}';
    });
    out += "]}";
}

} // namespace

void ListCars(std::string& out, std::int64_t frame, std::int32_t clockMs,
              const TrafficState& traffic, const CarImageTable& images) {
    // Assigns where the later steps append, which drops the previous frame's text and lets one
    // string serve every listing.
    out = "{\"frame\":";
    AppendNumber(out, frame);
    out += ",\"clock_ms\":";
    AppendNumber(out, clockMs);
    out += ",\"north\":";
    AppendLane(out, Lane::North, traffic, images);
    out += ",\"south\":";
    AppendLane(out, Lane::South, traffic, images);
    out += '}';
}

Watched TrafficListing::Watch(const Frame& frame) {
    if (frame.number % listEvery_ != 0) {
        return Watched::GoOn;
    }
    ListCars(line_, frame.number, frame.clockMs, frame.traffic, frame.images);
    // The flush is tried only after the line was written, and its failure counts like a failed
    // write.
    const bool written = WriteLine(out_, line_) && (!flushEachLine_ || std::fflush(out_) == 0);
    return written ? Watched::GoOn : Watched::Failed;
}

} // namespace tiko
