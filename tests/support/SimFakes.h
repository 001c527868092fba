// SPDX-License-Identifier: MIT
#pragma once

// Scripted stand-ins for the simulation's interfaces, so each test controls time, chance and
// events exactly.

#include "sim/CarImageTable.h"
#include "sim/Clock.h"
#include "sim/EventPump.h"
#include "sim/Globals.h"
#include "sim/RandomSource.h"
#include "sim/TrafficLevels.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace tiko::testing {

class ScriptedClock : public Clock {
  public:
    std::int32_t now = 0;
    float timeOfDay = 43200;

    std::int32_t Milliseconds() override { return now; }
    float SecondsSinceMidnight() override { return timeOfDay; }
};

// Runs a test's callback at every pump; a wait advances the clock by the whole timeout.
class ScriptedPump : public EventPump {
  public:
    explicit ScriptedPump(ScriptedClock& clock) : clock_(clock) {}

    std::function<void()> onPump;
    int pumps = 0;
    int waits = 0;

    void PumpEvents() override {
        ++pumps;
        if (onPump) {
            onPump();
        }
    }
    void WaitForEvents(std::int32_t timeoutMs) override {
        ++waits;
        clock_.now = static_cast<std::int32_t>(static_cast<std::uint32_t>(clock_.now) +
                                               static_cast<std::uint32_t>(timeoutMs));
        PumpEvents();
    }

  private:
    ScriptedClock& clock_;
};

// Hands out the numbers it was given, then repeats the last one; counts draws and reseeds.
class ScriptedRandom : public RandomSource {
  public:
    std::deque<float> numbers;
    float last = 0.5f;
    int draws = 0;
    int reseeds = 0;

    void Reseed(float) override { ++reseeds; }
    float Next() override {
        ++draws;
        if (!numbers.empty()) {
            last = numbers.front();
            numbers.pop_front();
        }
        return last;
    }
};

// The parameters at the busiest positions (Frame Rate 1, Car Speed 9, Safe Distance 1), and with
// the slowest cars (Car Speed 1), whose speed may be 0.
inline Globals BusiestParameters() {
    Globals parameters;
    parameters.FrameDelay = 10;
    parameters.BaseSpeed = 80;
    parameters.SafeDistance = 750;
    return parameters;
}

inline Globals SlowestCarsParameters() {
    Globals parameters;
    parameters.BaseSpeed = 0;
    return parameters;
}

struct FixedLevels : TrafficLevels {
    int north = 5;
    int south = 5;

    FixedLevels(int n = 5, int s = 5) : north(n), south(s) {}
    int Level(Lane lane) override { return lane == Lane::North ? north : south; }
};

// Every element of a lane, the template (0) first, as an ordered map that tests can compare.
inline std::map<std::int64_t, CarRecord> ElementsOf(const CarImageTable& table, Lane lane) {
    std::map<std::int64_t, CarRecord> elements{{0, table.Template(lane)}};
    table.ForEachCar(lane, [&](std::int64_t k, const CarRecord& car) { elements.emplace(k, car); });
    return elements;
}

enum class ImageOp { Create, Exists, Left, SetTop, GetTop, Show, Cell, Destroy };

// The headless table, with any operation made to fail on demand.
class FailingCarImages : public CarImages {
  public:
    CarImageTable table;
    std::set<ImageOp> failing;
    static constexpr CarImageError kFailure = CarImageError::IndexOutOfRange;

    std::map<std::int64_t, CarRecord> ElementsOf(Lane lane) const {
        return testing::ElementsOf(table, lane);
    }

    CarImageError CreateCar(Lane lane, CarIndex k) override {
        return Fails(ImageOp::Create) ? kFailure : table.CreateCar(lane, k);
    }
    CarImageResult<bool> CarExists(Lane lane, CarIndex k) override {
        return Fails(ImageOp::Exists) ? CarImageResult<bool>{false, kFailure}
                                      : table.CarExists(lane, k);
    }
    CarImageError SetCarLeft(Lane lane, CarIndex k, float x) override {
        return Fails(ImageOp::Left) ? kFailure : table.SetCarLeft(lane, k, x);
    }
    CarImageError SetCarTop(Lane lane, CarIndex k, float y) override {
        return Fails(ImageOp::SetTop) ? kFailure : table.SetCarTop(lane, k, y);
    }
    CarImageResult<float> GetCarTop(Lane lane, CarIndex k) override {
        return Fails(ImageOp::GetTop) ? CarImageResult<float>{0, kFailure}
                                      : table.GetCarTop(lane, k);
    }
    CarImageError ShowCar(Lane lane, CarIndex k) override {
        return Fails(ImageOp::Show) ? kFailure : table.ShowCar(lane, k);
    }
    CarImageError SetCarCell(Lane lane, CarIndex k, int c) override {
        return Fails(ImageOp::Cell) ? kFailure : table.SetCarCell(lane, k, c);
    }
    CarImageError DestroyCar(Lane lane, CarIndex k) override {
        return Fails(ImageOp::Destroy) ? kFailure : table.DestroyCar(lane, k);
    }

  private:
    bool Fails(ImageOp op) const { return failing.count(op) > 0; }
};

} // namespace tiko::testing
