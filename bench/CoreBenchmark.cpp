// Throughput of the traffic core, and the cost of admitting a car as a lane's history grows.
#include "CarGenerator.h"
#include "CarImageTable.h"
#include "HeadlessTraffic.h"
#include "VirtualClock.h"

#include <benchmark/benchmark.h>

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
    return (traffic.N.Last - traffic.N.First + 1) + (traffic.S.Last - traffic.S.First + 1);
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

struct AlwaysAdmit : RandomSource {
    void Reseed(float) override {}
    float Next() override { return 0.5f; }
};

// One tick admitting a car to each lane after `range(0)` earlier cars per lane. The new cars are
// removed again so that the entry stays clear; that cost is the same at every history length.
void Admission(benchmark::State& state) {
    TrafficState traffic;
    for (const Lane lane : kLanes) {
        traffic[lane].Last = static_cast<double>(state.range(0));
        traffic[lane].First = traffic[lane].Last + 1;
        traffic[lane].Speed.assign(static_cast<std::size_t>(state.range(0)) + 1, 60.0);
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
