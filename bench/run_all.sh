#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every benchmark in one run on this machine: the traffic core's throughput and admission cost,
# then the window's processor use and frame pacing under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target core_benchmark tiko >/dev/null
echo "== traffic core =="
"$build/bench/core_benchmark" --benchmark_min_time=1
echo "== window, 20 s each =="
bash bench/processor_use.sh "$build/ui/tiko" 20
