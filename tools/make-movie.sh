#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/road.gif, the README's moving picture of the road, from the real tiko-sim: twelve
# seconds of busy traffic once the road has filled, as the window paints it, without the user's
# settings. A README's picture should stay small: the script fails where it grows past 1 MB. Run
# it again after a change that shows on the road. Usage:
#   tools/make-movie.sh [PATH/TO/tiko-sim]
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/tiko-sim/tiko-sim}
[[ -x $sim ]] || { echo "no $sim: build first (bash tools/run.sh or tools/test.sh)"; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
LANGUAGE=en LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$config XDG_CONFIG_DIRS=$config \
    "$sim" --frames 640 --traffic-n 0 --traffic-s 0 --start-time 3000 \
    --movie docs/road.gif --movie-from 20 --movie-to 32 >/dev/null
bytes=$(stat -c %s docs/road.gif)
((bytes < 1000000)) || { echo "docs/road.gif is $bytes bytes, more than a README's 1 MB"; exit 1; }
echo "made docs/road.gif ($((bytes / 1024)) KB)"
