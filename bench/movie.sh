#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What filming costs: a minute of traffic at the default settings (1,200 frames of 50 ms, scale 1)
# filmed into each format on one core, its processor time against the minute it shows (WebM at
# most a tenth, GIF and APNG at most a twentieth), and the peak memory of filming ten minutes
# against one (flat: frames are encoded as they are made). Medians of three runs.
# Usage: bench/movie.sh [BUILD_DIR]
set -euo pipefail
program=${1:-build-bench}/bench/movie-benchmark
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One core, the same one for every run.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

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
