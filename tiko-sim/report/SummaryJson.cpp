// SPDX-License-Identifier: MIT
#include "SummaryJson.h"

#include "JsonNumbers.h"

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

} // namespace

std::string SummaryJson(const FrameLengths& lengths, const RunFigures& figures) {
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
