#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tiko on a Wayland desktop, a headless weston with XWayland. Started with no platform chosen it
# goes through XWayland, where Dock and Always On Top work. Chosen native, it runs as a Wayland
# client, its window shows the road (orange edge lines 4 and 76 pixels apart across its width
# of 81), and the commands that need to place the window are off.
set -euo pipefail
tiko=$1
ui_tests=$2
work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
    kill "${tiko_pid:-}" "${weston_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
unset DISPLAY
# Under the sanitizers, a leak is told apart from the system libraries' own (Mesa's, loaded for
# the Wayland window) only by its whole stack, which the fast unwinder cuts short in them.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
weston --backend=headless-backend.so --use-pixman --socket=wayland-tiko --width=1024 \
    --height=768 --debug --idle-time=0 --xwayland >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do [[ -S $work/wayland-tiko ]] && break; sleep 0.1; done
[[ -S $work/wayland-tiko ]] || fail "weston did not start"
for _ in $(seq 50); do grep -q "xserver listening on display" "$work/weston.log" && break; sleep 0.1; done
x_display=$(sed -nE 's/.*xserver listening on display (:[0-9]+).*/\1/p' "$work/weston.log" | head -1)
[[ -n $x_display ]] || fail "weston started no XWayland: $(cat "$work/weston.log")"

# No platform chosen: an X11 window, through XWayland.
(unset QT_QPA_PLATFORM; XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-tiko DISPLAY=$x_display \
    "$tiko" >"$work/x.log" 2>&1) &
tiko_pid=$!
window=
for _ in $(seq 50); do
    window=$(DISPLAY=$x_display xdotool search --classname '^tiko$' 2>/dev/null | head -1) &&
        [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || fail "with no platform chosen, tiko opened no X11 window: $(cat "$work/x.log")"
DISPLAY=$x_display xprop -id "$window" WM_NAME | grep -q '"Tiko"' || fail "the X11 window is not the road's"
kill "$tiko_pid"
wait "$tiko_pid" 2>/dev/null || true
WAYLAND_DISPLAY=wayland-tiko DISPLAY=$x_display QT_QPA_PLATFORM=xcb "$ui_tests" \
    --gtest_filter='WindowCommandsTest.onXWaylandDockAndAlwaysOnTopAreOnAndWork' \
    >"$work/xmenu.log" 2>&1 || fail "the menu on XWayland: $(cat "$work/xmenu.log")"
grep -q '\[  PASSED  \] 1 test' "$work/xmenu.log" || fail "the XWayland menu check did not run"

# Chosen native: a Wayland client.
unset DISPLAY
WAYLAND_DISPLAY=wayland-tiko QT_QPA_PLATFORM=wayland "$tiko" >"$work/tiko.log" 2>&1 &
tiko_pid=$!
sleep 3
kill -0 "$tiko_pid" 2>/dev/null || fail "tiko ended on Wayland: $(cat "$work/tiko.log")"

(cd "$work" && WAYLAND_DISPLAY=wayland-tiko timeout 10 weston-screenshooter) ||
    fail "no screenshot from weston"
shot=$(ls "$work"/wayland-screenshot-*.png)
WAYLAND_DISPLAY=wayland-tiko QT_QPA_PLATFORM=wayland "$ui_tests" \
    --gtest_filter='WindowCommandsTest.onWaylandDockAndAlwaysOnTopAreOffAndUnchecked' \
    >"$work/menu.log" 2>&1 || fail "the menu on Wayland: $(cat "$work/menu.log")"
grep -q '\[  PASSED  \] 1 test' "$work/menu.log" || fail "the Wayland menu check did not run"

for y in $(seq 200 40 560); do
    xs=$(convert "$shot" -crop "1024x1+0+$y" +repage txt:- | grep -i '#FF8000' |
        sed -E 's/^([0-9]+),.*/\1/' | tr '\n' ' ')
    for x in $xs; do
        if [[ " $xs " == *" $((x + 4)) "* && " $xs " == *" $((x + 76)) "* &&
              " $xs " == *" $((x + 80)) "* ]]; then
            echo "Wayland: the road window is shown at x=$x"
            exit 0
        fi
    done
done
fail "no road in the Wayland screenshot"
