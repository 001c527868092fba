// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImageTable.h"
#include "sim/IndexWindow.h"
#include "sim/TrafficState.h"

namespace tiko {

// What cars did on the window's road: the distance they covered on it and the time they spent
// there.
struct RoadShare {
    double distanceTwips = 0;
    double timeMs = 0;

    RoadShare& operator+=(const RoadShare& other) {
        distanceTwips += other.distanceTwips;
        timeMs += other.timeMs;
        return *this;
    }
};

// Follows each lane's cars from one frame's end to the next and tells what each did on the
// window's road, from its lower end to its upper end, in between. A car is where its centre is,
// and between two frame ends it moves straight at an even pace, so each move adds the part of it
// that lies on the road and the part of the frame spent there; a car that stands on the road
// spends the whole frame there. Memory follows the cars on the road.
class RoadMoves {
  public:
    // After each frame: how long it lasted, and the traffic and its cars' places at its end.
    // Hands add(lane, share) what each car did on the road during the frame; a car admitted in
    // this frame, still at its entry, starts being followed.
    template <typename Add>
    void AddFrame(double frameMs, const TrafficState& traffic, const CarImageTable& images,
                  Add add) {
        for (const Lane lane : kLanes) {
            IndexWindow<double>& centres = centres_[lane];
            centres.DropBelow(traffic[lane].First);
            images.ForEachCar(lane, [&](CarIndex k, const CarRecord& car) {
                const double centre = CarCentre(car.top);
                if (centres.Contains(k)) {
                    add(lane, Move(frameMs, centres[k], centre));
                    centres[k] = centre;
                } else {
                    centres.ExtendTo(k, centre);
                }
            });
        }
    }

    // What a straight move at an even pace from one centre to another during a frame adds.
    static RoadShare Move(double frameMs, double from, double to);

  private:
    PerLane<IndexWindow<double>> centres_; // each car on the road's centre at the last frame end
};

} // namespace tiko
