/*
 * Turns the state of the traffic into JSON text, put together by hand in one string without a line
 * break at the end. A listing holds one frame, with both lanes written by the same helper from two
 * sources: the lane state gives the index range and the speeds, the image table the positions and
 * cells. The summary draws its car counts from the lanes' index ranges alone and its frame times
 * from the lengths counted during the run.
 */
#include "TrafficListing.h"

#include <charconv>
#include <cmath>

namespace tiko {

namespace {

// std::to_chars ignores the locale, so a decimal comma cannot break the JSON, and it writes a
// floating-point value in the shortest form that reads back the same. The buffer has room for a
// 64-bit integer (up to 20 characters) and for a double (up to 24).
template <typename Number> void AppendNumber(std::string& out, Number value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void AppendLane(std::string& out, Lane lane, const TrafficState& traffic,
                const CarImageTable& images) {
    const LaneState& state = traffic[lane];
    out += "{\"first\":";
    AppendNumber(out, state.First);
    out += ",\"last\":";
    AppendNumber(out, state.Last);
    out += ",\"cars\":[";
    bool first = true;
    for (const auto& [index, car] : images.ElementsOf(lane)) {
        // Element 0 is left out before the comma is decided, so the first car listed still starts
        // without one.
        if (index == 0) {
            continue;
        }
        out += first ? "{\"index\":" : ",{\"index\":";
        first = false;
        AppendNumber(out, index);
        out += ",\"left\":";
        AppendNumber(out, car.left);
        out += ",\"top\":";
        AppendNumber(out, car.top);
        out += car.visible ? ",\"visible\":true,\"cell\":" : ",\"visible\":false,\"cell\":";
        if (car.cell) {
            AppendNumber(out, *car.cell);
        } else {
            out += "null";
        }
        out += ",\"speed\":";
        // A speed is looked up by the car's index. An index past the end of Speed gives null, and
        // so does a negative one, which turns into a huge value in the cast.
        const auto slot = static_cast<std::size_t>(index);
        if (slot < state.Speed.size()) {
            AppendNumber(out, state.Speed[slot]);
        } else {
            out += "null";
        }
        out += '}';
    }
    out += "]}";
}

} // namespace

std::string ListCars(std::int64_t frame, std::int32_t clockMs, const TrafficState& traffic,
                     const CarImageTable& images) {
    std::string out = "{\"frame\":";
    AppendNumber(out, frame);
    out += ",\"clock_ms\":";
    AppendNumber(out, clockMs);
    out += ",\"north\":";
    AppendLane(out, Lane::North, traffic, images);
    out += ",\"south\":";
    AppendLane(out, Lane::South, traffic, images);
    out += '}';
    return out;
}

std::uint32_t FrameLengths::Quantile(double share) const {
    const auto rank = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(total_)));
    std::uint64_t seen = 0;
    for (const auto& [ms, count] : counts_) {
        seen += count;
        if (seen >= rank && seen > 0) {
            return ms;
        }
    }
    return 0;
}

// The counts follow from the indices: First 4 and Last 9 mean 9 cars admitted and 3 retired, with
// 6 still on the road.
std::string Summary(const TrafficState& traffic, const FrameLengths& lengths) {
    std::string out = "{\"summary\":{\"frames\":";
    AppendNumber(out, lengths.Count());
    out += ",\"admitted\":{\"north\":";
    AppendNumber(out, traffic.N.Last);
    out += ",\"south\":";
    AppendNumber(out, traffic.S.Last);
    out += "},\"retired\":{\"north\":";
    AppendNumber(out, traffic.N.First - 1);
    out += ",\"south\":";
    AppendNumber(out, traffic.S.First - 1);
    out += "},\"frame_ms\":{\"median\":";
    AppendNumber(out, lengths.Quantile(0.5));
    out += ",\"p99\":";
    AppendNumber(out, lengths.Quantile(0.99));
    out += ",\"max\":";
    AppendNumber(out, lengths.Longest());
    out += "}}}";
    return out;
}

} // namespace tiko
