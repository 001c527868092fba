#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/road.gif, the README's moving picture of the road, from the real tiko-sim: twelve
# seconds of busy traffic once the road has filled, as the window paints it, without the user's
# settings. A README's picture should stay small: the script fails where it grows past 1 MB. Run
# it again after a change that shows on the road. Usage:
#   tools/make-movie.sh [PATH/TO/tiko-sim]
set -euo pipefail
# shellcheck source=tools/docs-sim.sh
source "$(dirname "$0")/docs-sim.sh" "$@"
pictured --frames 640 --traffic-n 0 --traffic-s 0 --start-time 3000 \
    --movie docs/road.gif --movie-from 20 --movie-to 32
bytes=$(stat -c %s docs/road.gif)
((bytes < 1000000)) || { echo "docs/road.gif is $bytes bytes, more than a README's 1 MB"; exit 1; }
echo "made docs/road.gif ($((bytes / 1024)) KB)"
