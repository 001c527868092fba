#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What filming costs: a minute of traffic at the default settings (1,200 frames of 50 ms, scale 1)
# filmed into each format on one core, its processor time against the minute it shows (WebM at
# most a tenth, GIF and APNG at most a twentieth), and the peak memory of filming ten minutes
# against one (flat: frames are encoded as they are made). Medians of three runs. Then what
# tiko-sim --movie costs a long run at the busiest settings outside the stretch it films: the run
# with a movie of its last second, less what filming such a second costs (a run of a minute, the
# road as full, with its last second filmed and without), against the run without a movie (at
# most 1).
# Usage: bench/movie.sh [BUILD_DIR] [FRAMES]   (FRAMES of the long run, 10 million by default)
set -euo pipefail
program=${1:-build-bench}/bench/movie-benchmark
sim=${1:-build-bench}/tiko-sim/tiko-sim
long_run=${2:-10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One core, the same one for every run.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)

film() { # file, minutes: prints "frames seconds peak_kib bytes", the median run by seconds
    for _ in 1 2 3; do "${pin[@]}" "$program" "$work/$1" "$2"; done | sort -k2 -g | sed -n 2p
}

printf '%-6s %-40s %-22s %s\n' format "a minute (1,200 frames): processor time" "peak memory 1 / 10 min" "file"
for case in webm:0.1 mp4:- gif:0.05 png:0.05; do
    format=${case%%:*} limit=${case##*:}
    read -r frames seconds peak bytes < <(film "road.$format" 1)
    read -r _ _ peak10 _ < <(film "road.$format" 10)
    awk -v f="$format" -v n="$frames" -v s="$seconds" -v l="$limit" -v p="$peak" -v p10="$peak10" \
        -v b="$bytes" 'BEGIN {
        bound = l == "-" ? "" : sprintf(" (limit %s)", l)
        printf "%-6s %5.2f s = %.4f of the minute%-13s %5.1f / %5.1f MB       %.0f KB\n",
            f, s, s / 60, bound, p / 1024, p10 / 1024, b / 1024 }'
done

PYTHONPATH="$(dirname "$0")" XDG_CONFIG_HOME=$work python3 - "$sim" "$long_run" "$work" "${pin[@]}" <<'PYEOF'
import os, statistics, sys

from measured import BUSIEST, measured

sim, frames, work, pin = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
busiest = BUSIEST
second, minute = 100, 6000  # frames of 10 ms
movie = ["--movie", f"{work}/run.webm"]

def run(count, extra):
    """Processor seconds of one run."""
    return measured(pin + [sim, "--frames", str(count)] + busiest + extra)[0]

def last_second(count):
    return movie + ["--movie-from", str((count - second) / 100)]

kinds = {"no movie": (frames, []),
         "last second filmed": (frames, last_second(frames)),
         "last minute filmed (the default)": (frames, movie),
         "a minute": (minute, []),
         "a minute, its last second filmed": (minute, last_second(minute))}
times = {kind: [] for kind in kinds}
rounds = 7
for _ in range(rounds):
    for kind, (count, extra) in kinds.items():
        times[kind].append(run(count, extra))
median = {kind: statistics.median(values) for kind, values in times.items()}
filming = median["a minute, its last second filmed"] - median["a minute"]
outside = median["last second filmed"] - filming
print(f"tiko-sim --movie, {frames:,} busiest frames of 10 ms to WebM, median of {rounds} "
      "(processor time):")
for kind in ("no movie", "last second filmed", "last minute filmed (the default)"):
    print(f"  {kind:<33} {median[kind]:6.3f} s")
print(f"  filming a second (100 frames) of a full road costs {filming:.3f} s")
base = median["no movie"]
print(f"  outside the stretch: {outside:.3f} s, ratio {outside / base:.3f} to no movie (limit 1), "
      f"{(outside - base) / frames * 1e9:+.1f} ns a frame")
PYEOF
