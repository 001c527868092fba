// SPDX-License-Identifier: MIT
#pragma once

#include "sim/Globals.h"
#include "sim/Lane.h"
#include "sim/SeededRandom.h"
#include "sim/VirtualClock.h"

#include <array>
#include <cstdint>

namespace tiko {

// The traffic's rules on plain arrays, for a virtual run: each frame both passes over the lanes
// (move, follower, exit) and then the wait, in which the generator's tick admits cars when it
// falls due. No interface, no lookup past an array's mask and no call per car step: what the
// arithmetic of the rules costs on this machine, the limit the real core is measured against.
// On the virtual clock no time passes during a pass, so a tick never comes in the middle of one.
class PlainTraffic {
  public:
    // Room for more cars per lane than the road ever holds (about eight at the most).
    static constexpr std::size_t kRoom = 64;

    PlainTraffic(const Globals& parameters, PerLane<int> levels,
                 double startSeconds = kNoonSeconds);

    void RunFrame();

    // The car steps made so far: one per car on the road and pass.
    std::int64_t CarSteps() const { return steps_; }
    CarIndex First(Lane lane) const { return cars_[lane].first; }
    CarIndex Last(Lane lane) const { return cars_[lane].last; }
    // Only for a car on the road.
    float Top(Lane lane, CarIndex k) const { return cars_[lane].top[Slot(k)]; }
    double Speed(Lane lane, CarIndex k) const { return cars_[lane].speed[Slot(k)]; }

  private:
    struct LaneCars {
        std::array<float, kRoom> top{};
        std::array<double, kRoom> speed{};
        CarIndex first = 1;
        CarIndex last = 0;
    };

    static std::size_t Slot(CarIndex k) { return static_cast<std::size_t>(k) & (kRoom - 1); }
    template <int direction> void Pass(LaneCars& cars, float exitTop);
    void Tick();
    void Admit(Lane lane);

    Globals parameters_;
    PerLane<int> levels_;
    VirtualClock clock_;
    SeededRandom random_;
    std::int32_t nextTickMs_;
    PerLane<LaneCars> cars_;
    std::int64_t steps_ = 0;
};

} // namespace tiko
