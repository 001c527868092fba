#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/time-space.png, the README's time-space diagram, from the real tiko-sim: ninety
# seconds of slow, busy traffic, all of them, in English, without the user's settings. Run it again after a
# change that shows in the picture. Usage:
#   tools/make-plot.sh [PATH/TO/tiko-sim]
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/tiko-sim/tiko-sim}
[[ -x $sim ]] || { echo "no $sim: build first (bash tools/run.sh or tools/test.sh)"; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
LANGUAGE=en LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$config XDG_CONFIG_DIRS=$config \
    "$sim" --frames 1800 --car-speed 1 --traffic-n 0 --traffic-s 2 --start-time 3000 \
    --plot docs/time-space.png --plot-from 0 >/dev/null
echo "made docs/time-space.png"
