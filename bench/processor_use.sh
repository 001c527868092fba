#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The road window's processor use against its floor, a Qt window with the same menu bar painting
# as much (see WindowFloor.cpp): they run under one Xvfb with openbox, one after another, for some
# rounds, at the defaults, at Frame Rate 1 and at the busiest settings; each figure is the median of the
# rounds, and a ratio is the median of each round's Tiko over the floor run next to it, so that
# the two share whatever else the machine is doing. The floor runs twice a round: as Qt starts
# any window, handing its pixels to the X server through shared memory, and sending them along
# with its requests as Tiko does (see tiko/Platform.cpp), so that the second ratio shows what
# Tiko's own work costs. Tiko's frame pacing comes from its opt-in frame log, in a run of its
# own: writing the log costs about as much as the rest of a frame.
# Usage: bench/processor_use.sh [BUILD_DIR] [SECONDS] [ROUNDS]
set -euo pipefail
[[ -n ${TIKO_X11_SESSION:-} ]] ||
    exec bash "$(dirname "$0")/../tools/x11-session.sh" --screen 1024x768 bash "$0" "$@"
build=${1:-build-bench}
seconds=${2:-10}
rounds=${3:-3}
tiko=$build/tiko/tiko
floor=$build/bench/window-floor
sim=$build/tiko-sim/tiko-sim
work=$(mktemp -d)
cleanup() {
    kill "${program_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Processor time of a process so far, in nanoseconds, as the scheduler counts it.
cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }

# Runs a program for the measured time and prints its share of one core, in percent.
measure() { # window title, command...
    local title=$1
    shift
    "$@" >/dev/null 2>&1 &
    program_pid=$!
    sleep 2 # start-up is not what is measured
    local before after
    before=$(cpu_ns "$program_pid")
    sleep "$seconds"
    after=$(cpu_ns "$program_pid")
    wmctrl -c "$title" || kill "$program_pid"
    wait "$program_pid" || true
    awk -v ns=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.3f\n", 100 * ns / 1e9 / s }'
}

measure_tiko() { # config folder
    measure Tiko env XDG_CONFIG_HOME="$1" XDG_RUNTIME_DIR="$work" "$tiko" >>"$work/tiko.cpu"
}

measure_floor() { # frame ms, cars
    measure Floor "$floor" "$1" "$2" >>"$work/floor.cpu"
}

measure_floor_with_requests() { # frame ms, cars
    measure Floor env QT_XCB_NO_MITSHM=1 "$floor" "$1" "$2" >>"$work/floor_with_requests.cpu"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The median over the rounds of Tiko's share over that of the given floor in the same round.
paired_ratio() { # floor kind
    paste "$work/tiko.cpu" "$work/$1.cpu" | awk '$2 > 0 { print $1 / $2 }' | median
}

# How many cars the road shows on average at these settings.
average_cars() { # tiko-sim options...
    XDG_CONFIG_HOME=$work "$sim" --frames 3000 --list-every 1 "$@" | head -n 3000 | tail -n 2000 |
        python3 -c 'import json, sys
lines = [json.loads(l) for l in sys.stdin]
print(round(sum(len(l["north"]["cars"]) + len(l["south"]["cars"]) for l in lines) / len(lines)))'
}

run_setting() { # label, settings file text, frame ms, tiko-sim options...
    local label=$1 settings=$2 frame_ms=$3
    shift 3
    local config=$work/$label cars
    mkdir -p "$config"
    printf '%b' "$settings" >"$config/Brenk Tiko.ini"
    cars=$(average_cars "$@")
    : >"$work/tiko.cpu"
    : >"$work/floor.cpu"
    : >"$work/floor_with_requests.cpu"
    for round in $(seq "$rounds"); do
        # Which of the three runs first turns round by round, so that none always follows another.
        for turn in 0 1 2; do
            case $(((round + turn) % 3)) in
            0) measure_tiko "$config" ;;
            1) measure_floor "$frame_ms" "$cars" ;;
            2) measure_floor_with_requests "$frame_ms" "$cars" ;;
            esac
        done
    done
    measure Tiko env XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$work" \
        TIKO_FRAME_LOG="$config/frames" "$tiko" >/dev/null
    local tiko_cpu floor_cpu floor_with_requests_cpu
    tiko_cpu=$(median <"$work/tiko.cpu")
    floor_cpu=$(median <"$work/floor.cpu")
    floor_with_requests_cpu=$(median <"$work/floor_with_requests.cpu")
    awk 'NR > 1 { print $1 - previous } { previous = $1 }' "$config/frames" | sort -n >"$config/lengths"
    local pacing
    pacing=$(awk '{ l[NR] = $1 } END { printf "frames median %d ms, p99 %d ms, shortest %d ms",
        l[int((NR + 1) / 2)], l[int(NR * 0.99 + 0.999)], l[1] }' "$config/lengths")
    printf '%-24s Tiko %6.3f%%  (%d cars)   %s\n' "$label" "$tiko_cpu" "$cars" "$pacing"
    printf '%-24s floor %6.3f%%: ratio %.2f   ' "" "$floor_cpu" "$(paired_ratio floor)"
    printf 'floor sending pixels with its requests %6.3f%%: ratio %.2f\n' \
        "$floor_with_requests_cpu" "$(paired_ratio floor_with_requests)"
}

echo "window, $rounds rounds of $seconds s each, medians, share of one core:"
run_setting "default (50 ms)" "[Options]\n" 50
run_setting "Frame Rate 1 (10 ms)" "[Options]\nFrame%20Rate=1\n" 10 --frame-rate 1
run_setting "busiest (10 ms)" \
    "[Options]\nFrame%20Rate=1\nCar%20Speed=9\nSafe%20Distance=1\nTraffic%20N=0\nTraffic%20S=0\n" 10 \
    --frame-rate 1 --car-speed 9 --safe-distance 1 --traffic-n 0 --traffic-s 0
