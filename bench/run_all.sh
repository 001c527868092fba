#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every benchmark in one run on this machine, from a Release build of its own: the traffic core
# and a whole tiko-sim run against the arithmetic's own limit, the JSON listing, admission as a
# lane's history grows, a sweep on two threads against one and its memory, reading and saving the
# largest settings file, memory over a long run, what --plot costs a long run, what the trips, the
# series and replications cost, what filming a minute costs, and the window against its floor
# (processor use and start-up).
# Usage: bench/run_all.sh [SECONDS] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTIKO_BUILD_TESTS=OFF \
    -DTIKO_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" >/dev/null

echo "== traffic core =="
"$build/bench/core_benchmark" --benchmark_min_time=1 --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$build/core.json"
python3 - "$build/core.json" "$build/limit" <<'PYEOF'
import json, sys
results = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]
           if b.get("aggregate_name") == "median"}
def get(name): return results[name + "_median"]
steps, replayed = get("CarSteps")["car_steps"], get("CarStepsLimit")["car_steps"]
limit = get("PlainCarSteps")["car_steps"]
open(sys.argv[2], "w").write(f"{limit}\n")
print(f"CarSteps       {steps / 1e6:8.1f} million car steps/s ({get('CarSteps')['frames'] / 1e6:.2f} million frames/s)")
print(f"CarStepsLimit  {replayed / 1e6:8.1f} million car steps/s")
print(f"PlainCarSteps  {limit / 1e6:8.1f} million car steps/s, the arithmetic's own limit "
      f"({limit / replayed:.2f} times CarStepsLimit)")
print(f"CarSteps / PlainCarSteps = {steps / limit:.2f}, CarSteps / CarStepsLimit = {steps / replayed:.2f}")
print(f"EmptyFrame     {get('EmptyFrame')['real_time']:8.1f} ns a frame with no car on the road")
listing = get("ListingLine")
frame_ns = 1e9 / get("CarSteps")["frames"]
print(f"ListingLine    {listing['real_time']:8.0f} ns a line of {listing['cars']:.0f} cars "
      f"({listing['real_time'] / frame_ns:.1f} times a frame's simulation)")
tallied = get("FrameAndRecentTraffic")["real_time"]
print(f"RecentTraffic  {tallied - frame_ns:8.0f} ns a frame on top of the frame's {frame_ns:.0f} ns "
      f"({tallied / frame_ns:.1f} times the frame alone)")
for name in ("Admission/1000", "Admission/1000000"):
    print(f"{name:<18} {get(name)['real_time']:6.0f} ns a tick admitting a car to each lane")
PYEOF
echo "== whole run =="
bash bench/whole_run.sh "$build" "$(cat "$build/limit")"
echo "== sweep =="
bash bench/sweep.sh "$build"
echo "== settings file =="
"$build/bench/settings_benchmark" --benchmark_min_time=1 --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true | grep -E '^Benchmark|_median'
echo "== memory =="
bash bench/memory.sh "$build"
echo "== plot =="
bash bench/plot.sh "$build"
echo "== records =="
bash bench/records.sh "$build"
echo "== movie =="
bash bench/movie.sh "$build"
echo "== window =="
bash bench/processor_use.sh "$build" "${1:-10}" "${2:-3}"
python3 bench/startup.py "$build"
