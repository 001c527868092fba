// SPDX-License-Identifier: MIT
#include "tiko-sim/diagram/CarTraces.h"

namespace tiko {

namespace {

// The car went on as in the frame before: the same way in the same time, or in proportion when
// the frames differ in length (the cross product is exact: times and positions are whole).
bool GoesStraightOn(const CarTrace& trace, const TracePoint& next) {
    const double ms = next.ms - trace.last.ms;
    const double top = static_cast<double>(next.top) - trace.last.top;
    return top * trace.step.ms == static_cast<double>(trace.step.top) * ms;
}

void Extend(CarTrace& trace, const TracePoint& next) {
    if (trace.moved && !GoesStraightOn(trace, next)) {
        trace.corners.push_back(trace.last);
    }
    trace.step = {next.ms - trace.last.ms, next.top - trace.last.top};
    trace.moved = true;
    trace.last = next;
}

} // namespace

void CarTraces::AddFrame(double ms, const TrafficState& traffic, const CarImageTable& images) {
    for (const Lane lane : kLanes) {
        Left(lane, traffic[lane].First);
        images.ForEachCar(lane, [&](CarIndex k, const CarRecord& car) {
            Seen(lane, k, {ms, car.top}, car.cell);
        });
    }
}

void CarTraces::Left(Lane lane, CarIndex first) {
    lanes_[lane].DropBelow(first, [&](CarIndex, CarTrace& trace) { Hand(lane, trace); });
}

void CarTraces::Seen(Lane lane, CarIndex k, TracePoint at, std::optional<int> cell) {
    IndexWindow<CarTrace>& traces = lanes_[lane];
    if (traces.Contains(k)) {
        Extend(traces[k], at);
    } else if (k == traces.End()) {
        traces.ExtendTo(k, CarTrace{cell, {at}, at, {}, false});
    }
}

void CarTraces::Finish() {
    for (const Lane lane : kLanes) {
        IndexWindow<CarTrace>& traces = lanes_[lane];
        for (; !traces.Empty(); traces.DropFront()) {
            Hand(lane, traces[traces.Front()]);
        }
    }
}

void CarTraces::Hand(Lane lane, CarTrace& trace) {
    if (trace.moved) {
        trace.corners.push_back(trace.last);
    }
    finished_(lane, std::move(trace.corners), trace.cell);
    trace.corners = {};
}

} // namespace tiko
