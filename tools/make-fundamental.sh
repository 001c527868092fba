#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/fundamental.png, the README's fundamental diagram, from the real tiko-sim: a sweep of
# both lanes' Traffic from 0 to 20 at the default positions, 100,000 frames a run, in English,
# without the user's settings. Run it again after a change that shows in the picture. Usage:
#   tools/make-fundamental.sh [PATH/TO/tiko-sim]
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/tiko-sim/tiko-sim}
[[ -x $sim ]] || { echo "no $sim: build first (bash tools/run.sh or tools/test.sh)"; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
LANGUAGE=en LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$config XDG_CONFIG_DIRS=$config \
    "$sim" --sweep traffic --frames 100000 --start-time 3000 --quiet \
    --plot docs/fundamental.png >/dev/null
echo "made docs/fundamental.png"
