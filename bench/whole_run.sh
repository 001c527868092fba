#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A whole busiest run of tiko-sim against the arithmetic's own limit: the processor time (user and
# system) of a run of FRAMES frames at the busiest settings with nothing but its summary, five
# rounds, median, as car steps a second, beside the limit that PlainCarSteps gives (core_benchmark's
# plain arrays, in car steps a second). A run's car steps are the cars on the road at each frame's
# start: the summary's mean cars on the road times the frames. Then the same for a run whose road
# stays empty, in nanoseconds a frame.
# Usage: bench/whole_run.sh BUILD_DIR LIMIT [FRAMES]
set -euo pipefail
sim=$1/tiko-sim/tiko-sim
limit=$2
frames=${3:-10000000}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
PYTHONPATH="$(dirname "$0")" XDG_CONFIG_HOME=$config python3 - "$sim" "$limit" "$frames" <<'PYEOF'
import json, os, statistics, sys

from measured import BUSIEST_SLIDERS, measured

sim, limit, frames = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
busiest = BUSIEST_SLIDERS

def run(extra):
    """Processor seconds and the summary of one run."""
    output = os.path.join(os.environ["XDG_CONFIG_HOME"], "summary.json")
    seconds, _ = measured([sim, "--frames", str(frames)] + busiest + extra, output)
    with open(output) as out:
        return seconds, json.loads(out.read())["summary"]

def median_of_five(extra):
    rounds = [run(extra) for _ in range(5)]
    return statistics.median(seconds for seconds, _ in rounds), rounds[0][1]

seconds, summary = median_of_five(["--traffic-n", "0", "--traffic-s", "0"])
steps = sum(summary["mean_on_road"].values()) * frames
rate = steps / seconds
print(f"tiko-sim, {frames:,} busiest frames, summary only, median of 5: {seconds:.3f} s, "
      f"{rate / 1e6:.1f} million car steps/s ({seconds / frames * 1e9:.1f} ns a frame)")
print(f"  against PlainCarSteps {limit / 1e6:.1f} million: ratio {rate / limit:.3f}")
empty, _ = median_of_five(["--traffic-n", "20", "--traffic-s", "20"])
print(f"  the same with no car on the road: {empty / frames * 1e9:.1f} ns a frame")
PYEOF
