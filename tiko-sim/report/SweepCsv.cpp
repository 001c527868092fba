// SPDX-License-Identifier: MIT
#include "tiko-sim/report/SweepCsv.h"

#include "tiko-sim/report/JsonNumbers.h"
#include "tiko-sim/report/RunSetup.h"

namespace tiko {

namespace {

void AppendField(std::string& out, const std::optional<double>& value, int decimals = 3) {
    out += ',';
    if (value) {
        AppendFixed(out, *value, decimals);
    }
}

void AppendRow(std::string& out, const SweepResult& result, Lane lane) {
    for (const SliderRecord& record : kSliders) {
        AppendNumber(out, result.positions.Position(record.slider));
        out += ',';
    }
    out += kLaneNames[lane];
    const LaneFigures& figures = result.figures[lane];
    AppendField(out, result.road[lane].densityPer1000Px);
    AppendField(out, figures.flowPerMinute);
    AppendField(out, result.road[lane].speedPxPerSecond);
    AppendField(out, figures.meanTravelSeconds);
    AppendField(out, figures.meanDelaySeconds);
    AppendField(out, figures.followingShare, 4);
    out += '\n';
}

} // namespace

std::string SweepCsvHeader() {
    std::string header;
    for (const SliderRecord& record : kSliders) {
        header += FieldName(record) + ',';
    }
    return header + "lane,density_per_1000px,flow_per_min,speed_px_per_s,mean_travel_s,"
                    "mean_delay_s,following_share";
}

std::string SweepCsvRows(const SweepResult& result) {
    std::string out;
    for (const Lane lane : kLanes) {
        AppendRow(out, result, lane);
    }
    return out;
}

} // namespace tiko
