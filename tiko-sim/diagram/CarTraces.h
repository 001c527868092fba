// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/IndexWindow.h"
#include "sim/TrafficState.h"

#include <functional>
#include <optional>
#include <vector>

namespace tiko {

// A point of a car's way through the run: when (ms of the run's clock) and where (its top).
struct TracePoint {
    double ms = 0;
    float top = 0;
};

// One car's line in the time-space diagram.
struct CarTrace {
    std::optional<int> cell;         // its colour, as a cell of the sprite sheet
    std::vector<TracePoint> corners; // where its line starts and where it bends
    TracePoint last;                 // where it was last seen
    TracePoint step;                 // how far it went in the frame before, and in what time
    bool moved = false;              // whether `step` holds a step yet
};

// Follows each car while it is on the road and keeps only the corners of its line: a car that
// keeps its speed goes on in a straight line, so a point is kept only where the line bends,
// where its speed changed. A car costs a few points, however long it stays. Each line is handed
// on when its car has left the road, and at the end for the cars still on it.
class CarTraces {
  public:
    // The whole line of a car, from where it was first seen to where it was last seen.
    using Finished = std::function<void(Lane, std::vector<TracePoint>, std::optional<int>)>;

    explicit CarTraces(Finished finished) : finished_(std::move(finished)) {}

    // After each frame: the run's clock and the cars at the frame's end.
    void AddFrame(double ms, const TrafficState& traffic, const CarImageTable& images);
    // The same, a lane at a time: first the cars that have left, those below the lane's first
    // index, then each car on the road, in the order of their indices.
    void Left(Lane lane, CarIndex first);
    void Seen(Lane lane, CarIndex k, TracePoint at, std::optional<int> cell);
    // Hands on the lines of the cars still on the road.
    void Finish();

  private:
    void Hand(Lane lane, CarTrace& trace);

    Finished finished_;
    PerLane<IndexWindow<CarTrace>> lanes_;
};

} // namespace tiko
