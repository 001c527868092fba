#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a sweep gains from a second core, and what it holds: the same sweep of the busiest
# settings' 21 traffic levels on one thread and on two, in turn, ROUNDS times each (the medians
# and their ratio); then the peak resident memory of one run, of a sweep of 2 runs and of a sweep
# of 21 runs, FRAMES frames each, on two threads.
# Usage: bench/sweep.sh [BUILD_DIR] [FRAMES] [ROUNDS]
set -euo pipefail
sim=${1:-build-bench}/tiko-sim/tiko-sim
frames=${2:-1000000}
rounds=${3:-3}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
busiest=(--frame-rate 1 --car-speed 9 --safe-distance 1)
measure() { # prints seconds and peak KiB of the command
    XDG_CONFIG_HOME=$config python3 -c '
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(f"{time.monotonic() - start:.3f} {resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss}")' "$@"
}
one=() two=()
for _ in $(seq "$rounds"); do
    one+=("$(measure "$sim" --sweep traffic --frames "$frames" --threads 1 "${busiest[@]}" | cut -d' ' -f1)")
    two+=("$(measure "$sim" --sweep traffic --frames "$frames" --threads 2 "${busiest[@]}" | cut -d' ' -f1)")
done
single=$(measure "$sim" --frames "$frames" "${busiest[@]}" --traffic-n 0 --traffic-s 0 | cut -d' ' -f2)
pair=$(measure "$sim" --sweep traffic=0..1 --frames "$frames" --threads 2 "${busiest[@]}" | cut -d' ' -f2)
all=$(measure "$sim" --sweep traffic --frames "$frames" --threads 2 "${busiest[@]}" | cut -d' ' -f2)
python3 - "$frames" "$single" "$pair" "$all" "${one[*]}" "${two[*]}" <<'PYEOF'
import statistics, sys
frames = int(sys.argv[1])
single, pair, every = (int(kib) / 1024 for kib in sys.argv[2:5])
one = statistics.median(float(s) for s in sys.argv[5].split())
two = statistics.median(float(s) for s in sys.argv[6].split())
print(f"sweep of 21 runs of {frames:,} frames: 1 thread {one:.2f} s, 2 threads {two:.2f} s "
      f"(medians): ratio {two / one:.2f}")
print(f"peak memory: one run {single:.1f} MB, a sweep of 2 runs {pair:.1f} MB, of 21 runs "
      f"{every:.1f} MB ({every - pair:+.2f} MB for 19 more runs)")
PYEOF
