#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What --plot costs a long run at the busiest settings: peak resident memory and time, without a
# plot and with a PNG plot, after FRAMES and after ten times as many frames.
# Usage: bench/plot.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
sim=${1:-build-bench}/tiko-sim/tiko-sim
frames=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
measure() { # label, frames, extra arguments...
    local label=$1 count=$2
    shift 2
    XDG_CONFIG_HOME=$work python3 -c '
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, check=True)
print(f"{sys.argv[1]:<28} {time.monotonic() - start:7.2f} s  "
      f"{resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024:6.1f} MB peak")' \
        "$label $count" "$sim" --frames "$count" --frame-rate 1 --car-speed 9 --safe-distance 1 \
        --traffic-n 0 --traffic-s 0 "$@"
}
for count in "$frames" $((frames * 10)); do
    measure "no plot" "$count"
    measure "PNG plot" "$count" --plot "$work/road.png"
done
