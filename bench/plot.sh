#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What --plot costs a long run at the busiest settings, as a ratio to the same run without it:
# the whole run drawn (--plot-from 0) and the default stretch (the last minute) as a PNG and as an
# SVG picture, each timed in turn with the run without a plot, three rounds, medians of the
# processor time (user and system; the machine is shared, and wall time moves with what else
# runs). A PNG picture costs a few hundredths of a second however long the run (painting its
# pixels and packing them), so the last minute as a PNG is timed on a run ten times as long too.
# Then the default stretch as an SVG of a tenth of the frames: its size and peak memory.
# Usage: bench/plot.sh [BUILD_DIR] [FRAMES]   (FRAMES defaults to 10 million)
set -euo pipefail
sim=${1:-build-bench}/tiko-sim/tiko-sim
frames=${2:-10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" XDG_CONFIG_HOME=$work python3 - "$sim" "$frames" "$work" <<'PYEOF'
import os, resource, statistics, subprocess, sys

from measured import BUSIEST, measured

sim, frames, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
busiest = BUSIEST

def run(count, extra):
    """Processor seconds and peak MB of one run."""
    return measured([sim, "--frames", str(count)] + busiest + extra)

def compare(count, kinds):
    """The kinds' median processor time and peak memory, each against the run without a plot."""
    kinds = {"no plot": [], **kinds}
    times = {kind: [] for kind in kinds}
    peaks = {kind: 0.0 for kind in kinds}
    for _ in range(3):
        for kind, extra in kinds.items():
            seconds, peak = run(count, extra)
            times[kind].append(seconds)
            peaks[kind] = max(peaks[kind], peak)
    base = statistics.median(times["no plot"])
    print(f"tiko-sim --plot, {count:,} busiest frames, median of 3 (processor time, peak memory):")
    for kind in kinds:
        median = statistics.median(times[kind])
        ratio = "" if kind == "no plot" else f"  ratio {median / base:.2f}"
        print(f"  {kind:<18} {median:6.2f} s  {peaks[kind]:5.1f} MB{ratio}")

compare(frames, {"whole run (PNG)": ["--plot", f"{work}/whole.png", "--plot-from", "0"],
                 "last minute (PNG)": ["--plot", f"{work}/last.png"],
                 "last minute (SVG)": ["--plot", f"{work}/last.svg"]})
compare(frames * 10, {"last minute (PNG)": ["--plot", f"{work}/last.png"]})
svg = f"{work}/last.svg"
seconds, peak = run(frames // 10, ["--plot", svg])
print(f"tiko-sim --plot, the last minute (SVG) of {frames // 10:,} frames: {seconds:.2f} s, "
      f"{peak:.1f} MB peak, {os.path.getsize(svg) / 1024:.0f} KB file")
PYEOF
