#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Tiko and starts it: the window where there is a display, the terminal view of the
# traffic where there is none, and a short headless run where there is not even a terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-packages.sh run

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTIKO_BUILD_TESTS=OFF \
    -DTIKO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-run

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] && [[ -x build-run/tiko/tiko ]]; then
    exec build-run/tiko/tiko
elif [[ -t 0 && -t 1 && -n ${TERM:-} && $TERM != dumb ]]; then
    echo "No display found: showing the traffic in this terminal instead (q quits)."
    sleep 1
    exec build-run/tiko-sim/tiko-sim --view
else
    echo "No display, and no terminal that can show the road: making a short headless run instead."
    exec build-run/tiko-sim/tiko-sim --frames 2000
fi
