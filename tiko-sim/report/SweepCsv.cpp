// SPDX-License-Identifier: MIT
#include "tiko-sim/report/SweepCsv.h"

#include "tiko-sim/report/JsonNumbers.h"

namespace tiko {

namespace {

// Builds the CSV text of a sweep: one header, then for each result a row per lane. Header and
// AppendRow each spell out the same columns in the same order, so a column added, dropped or moved
// in one has to change in the other. Both add the interval columns on the same test of
// replications_. The constructor formats the setup fields once, since they are the same in each
// row.
constexpr const char* kFigureNames[] = {"density_per_1000px", "flow_per_min", "speed_px_per_s",
                                        "mean_travel_s",      "mean_delay_s", "following_share"};

// The comma goes out even without a value, so an empty field keeps its place and the later columns
// stay aligned.
void AppendField(std::string& out, const std::optional<double>& value, int decimals = 3) {
    out += ',';
    if (value) {
        AppendFixed(out, *value, decimals);
    }
}

} // namespace

SweepCsv::SweepCsv(const RunSetup& setup, int replications, int runs)
    : made_(SetupCsvFields(setup)), replications_(replications), runs_(runs) {}

std::string SweepCsv::Header() const {
    std::string header;
    for (const SliderRecord& record : kSliders) {
        header += FieldName(record) + ',';
    }
    header += "lane";
    for (const char* name : kFigureNames) {
        header += std::string(",") + name;
    }
    if (replications_ > 1) {
        for (const char* name : kFigureNames) {
            header += std::string(",") + name + "_ci95";
        }
    }
    return header + ",run,runs,replications" + SetupCsvHeader();
}

void SweepCsv::AppendRow(std::string& out, const SweepResult& result, Lane lane, int run) const {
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
    // A fraction of 1 rather than a percentage, hence the fourth decimal: 0.1234 stands for
    // 12.34%.
    AppendField(out, figures.followingShare, 4);
    if (replications_ > 1) {
        const FigureSpread& spread = result.spread[lane];
        AppendField(out, spread.density);
        AppendField(out, spread.flow);
        AppendField(out, spread.speed);
        AppendField(out, spread.travel);
        AppendField(out, spread.delay);
        AppendField(out, spread.following, 4);
    }
    for (const int number : {run, runs_, replications_}) {
        out += ',';
        AppendNumber(out, number);
    }
    // No comma is added here or before SetupCsvHeader() in Header, so both strings have to begin
    // with their own.
    out += made_;
    out += '\n';
}

std::string SweepCsv::Rows(const SweepResult& result, int run) const {
    std::string out;
    for (const Lane lane : kLanes) {
        AppendRow(out, result, lane, run);
    }
    return out;
}

} // namespace tiko
