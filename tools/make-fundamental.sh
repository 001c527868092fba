#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's fundamental diagrams from the real tiko-sim, in English, from the sliders'
# defaults rather than the user's settings: docs/fundamental.png, a sweep of both lanes' Traffic
# from 0 to 20, 100,000 frames a run; and docs/fundamental-repeat.png, the README's worked example
# as it stands there, the same sweep of 4,000 frames a run repeated ten times, with error bars. Run it again after a
# change that shows in the pictures. Usage:
#   tools/make-fundamental.sh [PATH/TO/tiko-sim]
set -euo pipefail
# shellcheck source=tools/docs-sim.sh
source "$(dirname "$0")/docs-sim.sh" "$@"
run() { pictured --defaults --sweep traffic --quiet "$@"; }
run --frames 100000 --start-time 3000 --plot docs/fundamental.png
run --frames 4000 --repeat 10 --plot docs/fundamental-repeat.png
echo "made docs/fundamental.png and docs/fundamental-repeat.png"
