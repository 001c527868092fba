// SPDX-License-Identifier: MIT
#include "tiko-sim/report/SummaryJson.h"

#include "tiko-sim/report/JsonNumbers.h"

namespace tiko {

namespace {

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

// "positions":{"frame_rate":5,...},"clock":"virtual","start_time_s":43200
void AppendSetup(std::string& out, const RunSetup& setup) {
    out += ",\"positions\":{";
    for (const SliderRecord& record : kSliders) {
        out += record.slider == kSliders.front().slider ? "\"" : ",\"";
        out += FieldName(record) + "\":";
        AppendNumber(out, setup.positions.Position(record.slider));
    }
    out += setup.virtualStartSeconds ? "},\"clock\":\"virtual\",\"start_time_s\":"
                                     : "},\"clock\":\"real\",\"start_time_s\":null";
    if (setup.virtualStartSeconds) {
        AppendReal(out, *setup.virtualStartSeconds);
    }
}

} // namespace

std::string SummaryJson(const RunSetup& setup, const FrameLengths& lengths,
                        const RunFigures& figures) {
    std::string out = "{\"summary\":{\"frames\":";
    AppendNumber(out, lengths.Count());
    AppendSetup(out, setup);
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
