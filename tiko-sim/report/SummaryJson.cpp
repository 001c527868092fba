// SPDX-License-Identifier: MIT
#include "tiko-sim/report/SummaryJson.h"

#include "tiko-sim/report/JsonNumbers.h"

namespace tiko {

namespace {

// "name":{"north":N,"south":S}, with each lane's value appended by `append`.
template <typename Append>
void AppendPerLane(std::string& out, const char* name, const RunFigures& figures, Append append) {
    // The leading comma means that another member must come before this one. With 12 and 9 cars,
    // "retired" becomes ,"retired":{"north":12,"south":9}.
    out += ",\"";
    out += name;
    out += "\":{\"north\":";
    append(out, figures.north);
    out += ",\"south\":";
    append(out, figures.south);
    out += '}';
}

// ,"name":{"frame_rate":V,...}, with each slider's value appended by `append`.
template <typename Append> void AppendPerSlider(std::string& out, const char* name, Append append) {
    out += ",\"";
    out += name;
    out += "\":{";
    for (const SliderRecord& record : kSliders) {
        // The first slider's key opens without a comma and the others with one. The test is by
        // slider, so the first must not occur again in kSliders.
        out += record.slider == kSliders.front().slider ? "\"" : ",\"";
        out += FieldName(record) + "\":";
        append(out, record.slider);
    }
    out += '}';
}

// The quotes are part of the text, so the caller appends it as a finished JSON string. Defaults
// leaves the switch for the last return, which also serves a value outside the enumeration.
const char* SourceName(PositionSource source) {
    switch (source) {
    case PositionSource::CommandLine:
        return "\"command_line\"";
    case PositionSource::Stored:
        return "\"stored\"";
    case PositionSource::Defaults:
        break;
    }
    return "\"defaults\"";
}

// "positions":{"frame_rate":5,...},"clock":"virtual","start_time_s":43200,"seed":0,
// "positions_from":{"frame_rate":"stored",...}
void AppendSetup(std::string& out, const RunSetup& setup) {
    AppendPerSlider(out, "positions", [&](std::string& o, Slider slider) {
        AppendNumber(o, setup.positions.Position(slider));
    });
    // The real clock's text is complete with its null, while the virtual one stops at the colon
    // for the number appended next.
    out += setup.virtualStartSeconds ? ",\"clock\":\"virtual\",\"start_time_s\":"
                                     : ",\"clock\":\"real\",\"start_time_s\":null";
    if (setup.virtualStartSeconds) {
        AppendReal(out, *setup.virtualStartSeconds);
    }
    out += ",\"seed\":";
    AppendNumber(out, setup.seed);
    AppendPerSlider(out, "positions_from", [&](std::string& o, Slider slider) {
        // The sources are indexed by the slider's enum value, so the enumerators must count from 0
        // without gaps, in the order of the array.
        o += SourceName(setup.sources[static_cast<std::size_t>(slider)]);
    });
}

// "ended_early":true,"signal":"SIGINT"
void AppendEnding(std::string& out, const RunEnding& ending) {
    // Both texts stop at the colon of "signal", whose value follows in either case. A run can end
    // early without a signal: true, then null.
    out +=
        ending.early ? ",\"ended_early\":true,\"signal\":" : ",\"ended_early\":false,\"signal\":";
    out += ending.signal != 0 ? '"' + SignalName(ending.signal) + '"' : std::string("null");
}

} // namespace

// Appends to one string in a fixed order. The opening writes "frames" without a comma, and the
// helpers each begin with one, so they can only come after it.
std::string SummaryJson(const RunSetup& setup, const RunEnding& ending, const FrameLengths& lengths,
                        const RunFigures& figures) {
    std::string out = "{\"summary\":{\"frames\":";
    AppendNumber(out, lengths.Count());
    AppendSetup(out, setup);
    AppendEnding(out, ending);
    AppendPerLane(out, "admitted", figures,
                  [](std::string& o, const LaneFigures& f) { AppendNumber(o, f.admitted); });
    AppendPerLane(out, "retired", figures,
                  [](std::string& o, const LaneFigures& f) { AppendNumber(o, f.left); });
    out += ",\"frame_ms\":{\"median\":";
    // Quantile returns a length that occurred, never a value between two: frames of 10, 10, 20 and
    // 20 ms have the median 10.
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
        // A lane without a value gets null, not 0, which would read as a measured time.
        AppendOptional(o, f.meanTravelSeconds);
    });
    AppendPerLane(out, "mean_delay_s", figures, [](std::string& o, const LaneFigures& f) {
        AppendOptional(o, f.meanDelaySeconds);
    });
    AppendPerLane(out, "mean_on_road", figures,
                  [](std::string& o, const LaneFigures& f) { AppendFixed(o, f.meanOnRoad); });
    AppendPerLane(out, "following_share", figures, [](std::string& o, const LaneFigures& f) {
        // The share is a fraction here, so four decimals keep two of the percentage: 0.1234 is
        // 12.34%.
        AppendOptional(o, f.followingShare, 4);
    });
    out += "}}";
    return out;
}

} // namespace tiko
