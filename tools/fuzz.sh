#!/usr/bin/env bash
# Fuzzes the settings parser for the given number of seconds (default 60). Needs clang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
    echo "clang++ not found: skipping the fuzzing run"
    exit 0
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTIKO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target parse_position_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus"/
build-fuzz/tests/fuzz/parse_position_fuzz -max_total_time="$seconds" -print_final_stats=0 \
    "$corpus" 2>&1 | tail -n 3
echo "Fuzzing found no fault in ${seconds} s."
