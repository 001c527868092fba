// SPDX-License-Identifier: MIT
// Throughput of the traffic core against the same rules on plain arrays, and the cost of admitting
// a car as a lane's history grows.
#include "bench/PlainTraffic.h"
#include "sim/CarGenerator.h"
#include "sim/CarImageTable.h"
#include "sim/HeadlessTraffic.h"
#include "sim/RecentTraffic.h"
#include "sim/VirtualClock.h"
#include "tiko-sim/report/TrafficListing.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace tiko {
namespace {

struct FixedLevels : TrafficLevels {
    explicit FixedLevels(int level = 0) : level(level) {}
    int Level(Lane) override { return level; }
    int level;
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
    FixedLevels levels;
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

// A frame with no car on the road: what a frame costs besides its car steps.
void EmptyFrame(benchmark::State& state) {
    VirtualClock clock;
    FixedLevels levels(kQuietestLevel);
    HeadlessTraffic run(clock, levels, BusiestParameters());
    for (auto _ : state) {
        run.loop().RunFrame();
    }
}
BENCHMARK(EmptyFrame);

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
    FixedLevels levels;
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

// The arithmetic's own limit: the busiest run's car steps per second, and the generator's ticks,
// on PlainTraffic's plain arrays.
void PlainCarSteps(benchmark::State& state) {
    PlainTraffic run(BusiestParameters(), {0, 0});
    for (int frame = 0; frame < 2000; ++frame) {
        run.RunFrame();
    }
    const std::int64_t before = run.CarSteps();
    for (auto _ : state) {
        run.RunFrame();
    }
    benchmark::DoNotOptimize(run.First(Lane::North));
    const auto steps = static_cast<double>(run.CarSteps() - before);
    state.counters["car_steps"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlainCarSteps);

// One JSON listing line of the busiest traffic, as tiko-sim --list-every writes it; compare
// with a frame of CarSteps.
void ListingLine(benchmark::State& state) {
    VirtualClock clock;
    FixedLevels levels;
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
    FixedLevels levels;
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
    FixedLevels levels;
    CarGenerator generator({traffic, globals, images, random, clock, levels});
    for (auto _ : state) {
        generator.CarGen_Timer();
        images.DestroyCar(Lane::North, traffic.N.Last);
        images.DestroyCar(Lane::South, traffic.S.Last);
    }
}
BENCHMARK(Admission)->Arg(1000)->Arg(1000000);

// Where PlainTraffic's cars first stand elsewhere than the core's, or are others, in words;
// empty where they agree at every checked frame.
std::string FirstDifference(const Globals& parameters, int level, std::int64_t frames) {
    VirtualClock clock;
    FixedLevels levels(level);
    HeadlessTraffic core(clock, levels, parameters);
    PlainTraffic plain(parameters, {level, level});
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        core.loop().RunFrame();
        plain.RunFrame();
        for (const Lane lane : kLanes) {
            const LaneState& state = core.traffic()[lane];
            if (state.First != plain.First(lane) || state.Last != plain.Last(lane)) {
                return "frame " + std::to_string(frame) + ", " + kLaneNames[lane] +
                       " lane: other cars on the road";
            }
            std::int64_t cars = 0;
            std::string difference;
            core.images().ForEachCar(lane, [&](CarIndex k, const CarRecord& car) {
                ++cars;
                if (difference.empty() &&
                    (car.top != plain.Top(lane, k) || state.Speed[k] != plain.Speed(lane, k))) {
                    difference = "frame " + std::to_string(frame) + ", " + kLaneNames[lane] +
                                 " car " + std::to_string(k) + ": another top or speed";
                }
            });
            if (cars != state.CarsOnRoad() && difference.empty()) {
                difference = "frame " + std::to_string(frame) + ": images missing";
            }
            if (!difference.empty()) {
                return difference;
            }
        }
    }
    return {};
}

// PlainTraffic is a fair limit only while it moves the cars as the core does: the busiest run,
// the defaults' queues and the slowest cars, which may stand still, each checked at every frame.
bool PlainTrafficMovesAsTheCore() {
    Globals slowest;
    slowest.BaseSpeed = 0;
    const struct {
        const char* name;
        Globals parameters;
        int level;
    } runs[] = {
        {"busiest", BusiestParameters(), 0}, {"defaults", Globals{}, 5}, {"slowest", slowest, 1}};
    for (const auto& run : runs) {
        const std::string difference = FirstDifference(run.parameters, run.level, 100000);
        if (!difference.empty()) {
            std::fprintf(stderr, "PlainTraffic differs from the core in the %s run at %s\n",
                         run.name, difference.c_str());
            return false;
        }
    }
    return true;
}

} // namespace
} // namespace tiko

int main(int argc, char** argv) {
    if (!tiko::PlainTrafficMovesAsTheCore()) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
