#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs tiko under Xvfb with openbox for a while at the default settings and at 10 ms frames, and
# prints its processor use (a share of one core, from /proc) and the frame lengths it achieved.
# Usage: bench/processor_use.sh [PATH/TO/tiko] [SECONDS]
set -euo pipefail
tiko=${1:-build/ui/tiko}
seconds=${2:-20}
work=$(mktemp -d)
display=:$((200 + RANDOM % 100))
cleanup() {
    kill "${tiko_pid:-}" "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 1

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() { # label, settings file contents
    local label=$1 config="$work/$1"
    mkdir -p "$config"
    printf '%b' "$2" >"$config/Brenk Tiko.ini"
    XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$work TIKO_FRAME_LOG="$config/frames" "$tiko" &
    tiko_pid=$!
    sleep 2 # start-up is not what is measured
    local before after
    before=$(cpu_ticks "$tiko_pid")
    : >"$config/frames.start"
    local first_frame
    first_frame=$(wc -l <"$config/frames")
    sleep "$seconds"
    after=$(cpu_ticks "$tiko_pid")
    wmctrl -c Tiko
    wait "$tiko_pid" || true
    local cpu
    cpu=$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
        'BEGIN { printf "%.2f", 100 * t / hz / s }')
    tail -n +"$((first_frame + 1))" "$config/frames" |
        awk 'NR > 1 { print $1 - previous } { previous = $1 }' | sort -n >"$config/lengths"
    awk -v label="$label" -v cpu="$cpu" '
        { length_[NR] = $1 }
        END {
            median = length_[int((NR + 1) / 2)]
            p99 = length_[int(NR * 0.99 + 0.999)]
            printf "%-22s processor %5s%% of a core   frames %6d   median %d ms   p99 %d ms   shortest %d ms\n",
                   label, cpu, NR, median, p99, length_[1]
        }' "$config/lengths"
}

measure "default (50 ms)" "[Options]\n"
measure "Frame Rate 1 (10 ms)" "[Options]\nFrame%20Rate=1\n"
