#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's time-space diagrams from the real tiko-sim, in English, from the sliders'
# defaults rather than the user's settings: docs/time-space.png, ninety seconds of slow, busy
# traffic, all of them; and docs/time-space-long.png, two hours of it, too long for a line per
# car, in cells of road and time. Run it again after a change that shows in the pictures. Usage:
#   tools/make-plot.sh [PATH/TO/tiko-sim]
set -euo pipefail
# shellcheck source=tools/docs-sim.sh
source "$(dirname "$0")/docs-sim.sh" "$@"
run() { pictured --defaults --start-time 3000 --plot-from 0 "$@"; }
run --frames 1800 --car-speed 1 --traffic-n 0 --traffic-s 2 --plot docs/time-space.png
run --frames 144000 --car-speed 2 --traffic-n 0 --traffic-s 10 --plot docs/time-space-long.png
echo "made docs/time-space.png and docs/time-space-long.png"
