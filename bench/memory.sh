#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Memory stays bounded however long the traffic runs: tiko-sim's peak resident memory after one
# million and after one hundred million frames at the busiest settings.
# Usage: bench/memory.sh [BUILD_DIR]
set -euo pipefail
sim=${1:-build-bench}/tiko-sim/tiko-sim
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
peak_kib() { # frames
    XDG_CONFIG_HOME=$config python3 -c '
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' \
        "$sim" --frames "$1" --frame-rate 1 --car-speed 9 --safe-distance 1 --traffic-n 0 --traffic-s 0
}
short=$(peak_kib 1000000)
long=$(peak_kib 100000000)
awk -v s="$short" -v l="$long" 'BEGIN {
    printf "tiko-sim peak memory, busiest: %.1f MB after 1 million frames, %.1f MB after 100 million (%+.2f MB)\n",
        s / 1024, l / 1024, (l - s) / 1024 }'
