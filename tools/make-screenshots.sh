#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the pictures in docs/ from the real program under a private Xvfb without a window
# manager, so they show the windows' own content (menu bar, road, cars; the options dialog)
# and no title bar. Run it again after a change that shows. Usage:
#   tools/make-screenshots.sh [PATH/TO/tiko]
set -euo pipefail
[[ -n ${TIKO_X11_SESSION:-} ]] ||
    exec bash "$(dirname "$0")/x11-session.sh" --no-window-manager --screen 800x700 bash "$0" "$@"
cd "$(dirname "$0")/.."
tiko=${1:-build/tiko/tiko}
[[ -x $tiko ]] || { echo "no $tiko: build first (bash tools/run.sh or tools/test.sh)"; exit 1; }
work=$(mktemp -d)
cleanup() {
    kill "${tiko_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

printf '[Options]\nTraffic%%20N=2\nTraffic%%20S=3\nCar%%20Speed=6\n' >"$work/Brenk Tiko.ini"
LANGUAGE=en XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work "$tiko" &
tiko_pid=$!
window=
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name '^Tiko$' 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "the Tiko window did not appear"; exit 1; }
sleep 6 # traffic on the whole road
import -window "$window" docs/screenshot.png

# The options dialog, opened by a double-click between the lanes.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 42)) $((Y + HEIGHT - 300)) click --repeat 2 --delay 80 1
dialog=
for _ in $(seq 50); do
    dialog=$(xdotool search --onlyvisible --name '^Brenk Tiko Options$' 2>/dev/null | head -1) &&
        [[ -n $dialog ]] && break
    sleep 0.1
done
[[ -n $dialog ]] || { echo "the options dialog did not open"; exit 1; }
sleep 0.5
import -window "$dialog" docs/options.png
echo "made docs/screenshot.png and docs/options.png"
