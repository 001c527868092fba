// SPDX-License-Identifier: MIT
// Throughput of the traffic core, and the cost of admitting a car as a lane's history grows.
#include "sim/CarGenerator.h"
#include "sim/CarImageTable.h"
#include "sim/HeadlessTraffic.h"
#include "sim/RecentTraffic.h"
#include "sim/VirtualClock.h"
#include "tiko-sim/report/TrafficListing.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <vector>

namespace tiko {
namespace {

struct BusiestLevels : TrafficLevels {
    int Level(Lane) override { return 0; }
};

Globals BusiestParameters() {
    Globals parameters;
    parameters.FrameDelay = 10;
    parameters.BaseSpeed = 80;
    parameters.SafeDistance = 750;
    return parameters;
}

double CarsOnRoad(const TrafficState& traffic) {
    return static_cast<double>(traffic.N.CarsOnRoad() + traffic.S.CarsOnRoad());
}

// Car steps per second of a virtual run at the busiest settings.
void CarSteps(benchmark::State& state) {
    VirtualClock clock;
    BusiestLevels levels;
    HeadlessTraffic run(clock, levels, BusiestParameters());
    double steps = 0;
    for (auto _ : state) {
        steps += CarsOnRoad(run.traffic());
        run.loop().RunFrame();
    }
    state.counters["car_steps"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CarSteps);

// The cars of a stretch of the busiest run as plain arrays, frame by frame and lane by lane:
// the tops and speeds of the cars on the road, oldest first, then the newest car's follower,
// which is never there (a top no compare finds close).
struct RecordedRun {
    struct LanePass {
        std::size_t first; // where the pass's cars start in tops and speeds
        int count;
    };
    std::vector<std::array<LanePass, 2>> frames;
    std::vector<float> tops;
    std::vector<double> speeds;
};

RecordedRun RecordBusiestRun() {
    VirtualClock clock;
    BusiestLevels levels;
    HeadlessTraffic run(clock, levels, BusiestParameters());
    for (int frame = 0; frame < 2000; ++frame) { // past the first cars' way down the road
        run.loop().RunFrame();
    }
    RecordedRun recorded;
    for (int frame = 0; frame < 4096; ++frame) {
        std::array<RecordedRun::LanePass, 2> passes{};
        for (const Lane lane : kLanes) {
            const LaneState& state = run.traffic()[lane];
            auto& pass = passes[static_cast<std::size_t>(lane)];
            pass.first = recorded.tops.size();
            run.images().ForEachCar(lane, [&](std::int64_t k, const CarRecord& car) {
                recorded.tops.push_back(car.top);
                recorded.speeds.push_back(state.Speed[k]);
            });
            pass.count = static_cast<int>(recorded.tops.size() - pass.first);
            recorded.tops.push_back(lane == Lane::North ? 1e9f : -1e9f);
            recorded.speeds.push_back(0);
        }
        recorded.frames.push_back(passes);
        run.loop().RunFrame();
    }
    return recorded;
}

// Stands for the frame loop's pump after every car step: a call the compiler cannot remove.
[[gnu::noinline]] void PumpStandIn() {
    asm volatile("");
}

// The floor under CarSteps: the same arithmetic per car step (the move, the follower's compare
// and speed copy, the pump, the exit compare) on plain arrays holding the busiest run's cars,
// frame by frame, so that every compare goes the way it went in the run. No lookup, no
// bookkeeping; what CarSteps spends beyond this is the price of the seams and the rules' order.
void CarStepsLimit(benchmark::State& state) {
    const RecordedRun recorded = RecordBusiestRun();
    std::array<float, 64> top{};
    std::array<double, 64> speed{};
    const double safe = 750;
    std::size_t next = 0;
    double steps = 0;
    int left = 0;
    for (auto _ : state) {
        const auto& passes = recorded.frames[next];
        next = next + 1 == recorded.frames.size() ? 0 : next + 1;
        for (int lane = 0; lane < 2; ++lane) {
            const auto [first, count] = passes[static_cast<std::size_t>(lane)];
            std::copy_n(&recorded.tops[first], count + 1, top.begin());
            std::copy_n(&recorded.speeds[first], count + 1, speed.begin());
            const double direction = lane == 0 ? -1 : 1;
            const float exitTop = (lane == 0 ? kNorthGeometry : kSouthGeometry).exitTop;
            for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
                top[i] = static_cast<float>(top[i] + direction * speed[i]);
                const bool tooClose = lane == 0 ? static_cast<float>(top[i + 1] - safe) < top[i]
                                                : static_cast<float>(top[i + 1] + safe) > top[i];
                if (tooClose) {
                    speed[i + 1] = speed[i];
                }
                PumpStandIn();
                if (lane == 0 ? top[i] < exitTop : top[i] > exitTop) {
                    ++left;
                }
            }
            steps += count;
            benchmark::DoNotOptimize(top);
            benchmark::DoNotOptimize(speed);
        }
    }
    benchmark::DoNotOptimize(left);
    state.counters["car_steps"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
}
BENCHMARK(CarStepsLimit);

// One JSON listing line of the busiest traffic, as tiko-sim --list-every writes it; compare
// with a frame of CarSteps.
void ListingLine(benchmark::State& state) {
    VirtualClock clock;
    BusiestLevels levels;
    HeadlessTraffic run(clock, levels, BusiestParameters());
    for (int frame = 0; frame < 2000; ++frame) {
        run.loop().RunFrame();
    }
    std::string line;
    for (auto _ : state) {
        ListCars(line, 2000, clock.Milliseconds(), run.traffic(), run.images());
        benchmark::DoNotOptimize(line.data());
    }
    state.counters["cars"] = CarsOnRoad(run.traffic());
}
BENCHMARK(ListingLine);

// A frame of the busiest traffic followed by the window's tally of its last minute, which the
// road's tooltip keeps at every frame; less a frame of CarSteps, what the tally costs a frame.
void FrameAndRecentTraffic(benchmark::State& state) {
    VirtualClock clock;
    BusiestLevels levels;
    HeadlessTraffic run(clock, levels, BusiestParameters());
    RecentTraffic recent;
    for (auto _ : state) {
        run.loop().RunFrame();
        recent.AddFrame(clock.Milliseconds(), run.traffic(), run.images());
    }
    benchmark::DoNotOptimize(recent.Figures().ms);
}
BENCHMARK(FrameAndRecentTraffic);

struct AlwaysAdmit : RandomSource {
    void Reseed(float) override {}
    float Next() override { return 0.5f; }
};

// One tick admitting a car to each lane after `range(0)` earlier cars per lane. The new cars are
// removed again so that the entry stays clear; that cost is the same at every history length.
void Admission(benchmark::State& state) {
    TrafficState traffic;
    for (const Lane lane : kLanes) {
        traffic[lane].Last = state.range(0);
        traffic[lane].First = traffic[lane].Last + 1;
        traffic[lane].Speed.GrowTo(traffic[lane].Last);
        traffic[lane].Speed.DropBelow(traffic[lane].First);
    }
    Globals globals = BusiestParameters();
    CarImageTable images;
    AlwaysAdmit random;
    VirtualClock clock;
    BusiestLevels levels;
    CarGenerator generator({traffic, globals, images, random, clock, levels});
    for (auto _ : state) {
        generator.CarGen_Timer();
        images.DestroyCar(Lane::North, traffic.N.Last);
        images.DestroyCar(Lane::South, traffic.S.Last);
    }
}
BENCHMARK(Admission)->Arg(1000)->Arg(1000000);

} // namespace
} // namespace tiko

BENCHMARK_MAIN();
