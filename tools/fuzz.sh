#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the settings parsers, the position texts and the settings file's text, for the given
# number of seconds in all (default 60). Needs clang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
    echo "clang++ not found: skipping the fuzzing run"
    exit 0
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTIKO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target parse_position_fuzz ini_text_fuzz
for target in parse_position:position-corpus ini_text:ini-corpus; do
    name=${target%%:*}
    corpus=$(mktemp -d)
    cp "tests/fuzz/${target#*:}"/* "$corpus"/
    "build-fuzz/tests/fuzz/${name}_fuzz" -max_total_time="$((seconds / 2))" -print_final_stats=0 \
        -artifact_prefix=build-fuzz/ \
        "$corpus" 2>&1 | tail -n 3
    rm -rf "$corpus"
done
echo "Fuzzing found no fault in ${seconds} s."
