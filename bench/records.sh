#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the instrument's records cost, as ratios to the same work without them: a long run at the
# busiest settings with --trips and --series against the run alone, each timed in turn, ROUNDS
# rounds, medians of the processor time (user and system; the machine is shared, and wall time
# moves with what else runs); the same run's peak memory after one million and after one hundred
# million frames; and a sweep of the busiest settings' 21 Traffic levels with --repeat 10 against
# the sweep without it.
# Usage: bench/records.sh [BUILD_DIR] [FRAMES] [ROUNDS]   (10 million frames, 3 rounds)
set -euo pipefail
sim=${1:-build-bench}/tiko-sim/tiko-sim
frames=${2:-10000000}
rounds=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" XDG_CONFIG_HOME=$work python3 - "$sim" "$frames" "$rounds" "$work" <<'PYEOF'
import os, statistics, sys

from measured import BUSIEST, BUSIEST_SLIDERS, measured

sim, frames, rounds, work = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
sliders, busiest = BUSIEST_SLIDERS, BUSIEST
records = ["--trips", f"{work}/trips.csv", "--series", f"{work}/series.csv"]


def run(arguments):
    """Processor seconds and peak MB of one run."""
    return measured([sim] + arguments)


def medians(kinds):
    times = {kind: [] for kind in kinds}
    for _ in range(rounds):
        for kind, arguments in kinds.items():
            times[kind].append(run(arguments)[0])
    return {kind: statistics.median(seconds) for kind, seconds in times.items()}


run_alone = ["--frames", str(frames)] + busiest
times = medians({"alone": run_alone, "records": run_alone + records})
trips = sum(1 for _ in open(f"{work}/trips.csv")) - 1
size = (os.path.getsize(f"{work}/trips.csv") + os.path.getsize(f"{work}/series.csv")) / 1e6
print(f"tiko-sim --trips --series, {frames:,} busiest frames, median of {rounds} (processor time):")
print(f"  alone {times['alone']:.2f} s, with both records {times['records']:.2f} s: "
      f"ratio {times['records'] / times['alone']:.2f} ({trips:,} trips, {size:.0f} MB written)")

short = run(["--frames", "1000000"] + busiest + records)[1]
long = run(["--frames", "100000000"] + busiest + records)[1]
print(f"  peak memory with both: {short:.1f} MB after 1 million frames, {long:.1f} MB after "
      f"100 million ({long - short:+.2f} MB)")

sweep = ["--sweep", "traffic", "--frames", str(frames // 50)] + sliders
times = medians({"once": sweep, "ten times": sweep + ["--repeat", "10"]})
print(f"a sweep of 21 runs of {frames // 50:,} frames, median of {rounds} (processor time): "
      f"{times['once']:.2f} s, with --repeat 10 {times['ten times']:.2f} s: "
      f"ratio {times['ten times'] / times['once']:.2f}")
PYEOF
