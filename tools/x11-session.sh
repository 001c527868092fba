#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private X server (Xvfb) with a window manager (openbox), stops both
# afterwards and ends with the command's status. The scripts and benchmarks that need a real
# display start theirs here; the end-to-end tests start theirs in C++ (tests/e2e/X11Session.cpp)
# with the same deadlines. Inside, TIKO_X11_SESSION is set, so a script can run itself under a
# session of its own: [[ -n ${TIKO_X11_SESSION:-} ]] || exec bash tools/x11-session.sh "$0" "$@"
# Usage: tools/x11-session.sh [--no-window-manager] [--screen WIDTHxHEIGHT] COMMAND [ARGUMENT...]
set -euo pipefail

# On a busy machine (builds beside the tests, a load of 9 on two cores) the server took up to
# 2.3 s to accept clients and openbox up to 1.8 s to own the screen; each gets far more, and
# one more try where it did not come up at all.
readonly deadline_s=30
readonly attempts=2

window_manager=yes
screen=1280x1024
while [[ $# -gt 0 ]]; do
    case $1 in
    --no-window-manager) window_manager=no ;;
    --screen) screen=$2 && shift ;;
    *) break ;;
    esac
    shift
done
[[ $# -gt 0 ]] || { echo "usage: $0 [--no-window-manager] [--screen WxH] COMMAND..." >&2; exit 2; }

work=$(mktemp -d)
server_pid=
wm_pid=
stop() {
    kill ${wm_pid:+"$wm_pid"} ${server_pid:+"$server_pid"} 2>/dev/null || true
    wait ${wm_pid:+"$wm_pid"} ${server_pid:+"$server_pid"} 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

# Polls until the condition holds, the process has ended, or the deadline has passed.
wait_for() { # pid, condition...
    local pid=$1
    shift
    local end=$((SECONDS + deadline_s))
    until "$@"; do
        kill -0 "$pid" 2>/dev/null && ((SECONDS < end)) || return 1
        sleep 0.05
    done
}

# The server picks a free display itself and writes its number once it accepts clients. It
# must not reset when its last client leaves, as each X tool run here does: a reset drops
# whoever is connecting at that moment, the window manager at its start or a program.
start_server() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" \
        >"$work/server.log" 2>&1 &
    server_pid=$!
    wait_for "$server_pid" test -s "$work/display"
}

window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

start_window_manager() {
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    wait_for "$wm_pid" window_manager_ready
}

# Starts one part, trying once more if it did not come up; says which one it was, and why.
start() { # name, pid variable, log, function
    local name=$1 try
    for try in $(seq "$attempts"); do
        "$4" && return 0
        if kill -0 "${!2}" 2>/dev/null; then
            echo "x11-session: $name did not come up within ${deadline_s} s (try $try of $attempts)" >&2
            kill "${!2}" 2>/dev/null
        else
            echo "x11-session: $name ended before it came up (try $try of $attempts):" \
                "$(tail -n 3 "$3")" >&2
        fi
        wait "${!2}" 2>/dev/null || true
    done
    return 1
}

start Xvfb server_pid "$work/server.log" start_server || exit 1
export DISPLAY=:$(cat "$work/display")
if [[ $window_manager == yes ]]; then
    start openbox wm_pid "$work/wm.log" start_window_manager || exit 1
fi
export TIKO_X11_SESSION=$DISPLAY
status=0
"$@" || status=$?
exit "$status"
