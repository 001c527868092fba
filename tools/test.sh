#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Tiko and runs every test: first a normal build, then a short fuzzing run of the settings
# parser, then the Debian package (built, checked with lintian, installed and removed), then
# every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-packages.sh test

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKO_BUILD_BENCHMARKS=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

bash tools/fuzz.sh 20

bash tools/package-deb.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIKO_SANITIZE=ON \
    -DTIKO_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
