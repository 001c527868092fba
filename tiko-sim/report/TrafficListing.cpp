// SPDX-License-Identifier: MIT
#include "TrafficListing.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tiko {

namespace {

template <typename Number> void AppendNumber(std::string& out, Number value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// Indices, counts and most positions are whole: they are printed as integers, never in the
// shortest form that to_chars would pick for them ("2e+05"). Other values keep their shortest
// exact form, so a listing reads back to the very numbers of the run.
template <typename Real> void AppendReal(std::string& out, Real value) {
    constexpr Real kExactWholeLimit = Real(1) / std::numeric_limits<Real>::epsilon();
    if (std::trunc(value) == value && std::abs(value) <= kExactWholeLimit) {
        AppendNumber(out, static_cast<std::int64_t>(value));
    } else {
        AppendNumber(out, value);
    }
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
        if (state.Speed.Has(index)) {
            AppendReal(out, state.Speed[index]);
        } else {
            out += "null";
        }
        out += '}';
    });
    out += "]}";
}

// A figure that is a measure, not a count: three decimals are more than any reader needs, and the
// same in every locale.
void AppendFixed(std::string& out, double value, int decimals = 3) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    out.append(buffer, end);
}

void AppendOptional(std::string& out, const std::optional<double>& value, int decimals = 3) {
    if (value) {
        AppendFixed(out, *value, decimals);
    } else {
        out += "null";
    }
}

// "name":{"north":N,"south":S}, with each lane's value appended by `append`.
template <typename Append>
void AppendPerLane(std::string& out, const char* name, const RunFigures& figures, Append append) {
    out += ",\"";
    out += name;
    out += "\":{\"north\":";
    append(out, figures.north);
    out += ",\"south\":";
    append(out, figures.south);
    out += '}';
}

} // namespace

void ListCars(std::string& out, std::int64_t frame, std::int32_t clockMs,
              const TrafficState& traffic, const CarImageTable& images) {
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

std::string Summary(const FrameLengths& lengths, const RunFigures& figures) {
    std::string out = "{\"summary\":{\"frames\":";
    AppendNumber(out, lengths.Count());
    AppendPerLane(out, "admitted", figures,
                  [](std::string& o, const LaneFigures& f) { AppendNumber(o, f.admitted); });
    AppendPerLane(out, "retired", figures,
                  [](std::string& o, const LaneFigures& f) { AppendNumber(o, f.left); });
    out += ",\"frame_ms\":{\"median\":";
    AppendNumber(out, lengths.Quantile(0.5));
    out += ",\"p99\":";
    AppendNumber(out, lengths.Quantile(0.99));
    out += ",\"max\":";
    AppendNumber(out, lengths.Longest());
    out += "},\"run_s\":";
    AppendFixed(out, figures.seconds);
    AppendPerLane(out, "on_road", figures,
                  [](std::string& o, const LaneFigures& f) { AppendNumber(o, f.onRoad); });
    AppendPerLane(out, "flow_per_min", figures,
                  [](std::string& o, const LaneFigures& f) { AppendFixed(o, f.flowPerMinute); });
    AppendPerLane(out, "mean_travel_s", figures, [](std::string& o, const LaneFigures& f) {
        AppendOptional(o, f.meanTravelSeconds);
    });
    AppendPerLane(out, "mean_delay_s", figures, [](std::string& o, const LaneFigures& f) {
        AppendOptional(o, f.meanDelaySeconds);
    });
    AppendPerLane(out, "mean_on_road", figures,
                  [](std::string& o, const LaneFigures& f) { AppendFixed(o, f.meanOnRoad); });
    AppendPerLane(out, "following_share", figures, [](std::string& o, const LaneFigures& f) {
        AppendOptional(o, f.followingShare, 4);
    });
    out += "}}";
    return out;
}

} // namespace tiko
