#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tiko command's manners before any window: help without a display, refused command lines
# as one line pointing at the help with status 2, a missing display or one that cannot be opened
# said in words, and Qt's own options left to Qt, in every form the command line accepts them.
set -euo pipefail
[[ -n ${TIKO_X11_SESSION:-} ]] ||
    exec bash "$(dirname "$0")/../../tools/x11-session.sh" --no-window-manager --screen 640x480 \
        bash "$0" "$@"
tiko=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config
fail() { echo "FAIL: $*"; exit 1; }
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 "$@"; }

status=0
help=$(no_display "$tiko" --help 2>"$config/err") || status=$?
[[ $status -eq 0 && ! -s $config/err ]] || fail "--help without a display: status $status"
[[ $(head -1 <<<"$help") == "Usage: tiko [options]" ]] || fail "usage line: $(head -1 <<<"$help")"
[[ -z $(sed -n 2p <<<"$help") ]] || fail "no blank line after the usage line: $(sed -n 2p <<<"$help")"
grep -q -- "--version" <<<"$help" || fail "--help does not list --version"
# The help fits a terminal of 80 columns in every language.
for language in en de fr es; do
    width=$(no_display env LANGUAGE=$language "$tiko" --help | LC_ALL=C.UTF-8 wc -L)
    ((width <= 80)) || fail "LANGUAGE=$language: --help is $width columns wide"
done

# What each refused command line says, after "tiko: ".
while IFS='|' read -r args expected; do
    status=0
    message=$(no_display "$tiko" $args 2>&1 >/dev/null) || status=$?
    [[ $status -eq 2 ]] || fail "'$args' ended with status $status, not 2"
    [[ $message == "tiko: $expected" ]] || fail "'$args' said: $message"
done <<'CASES'
--bogus|Unknown option 'bogus'. Try 'tiko --help'.
stray|unexpected argument "stray". Try 'tiko --help'.
CASES

# What it refuses it echoes with control characters escaped: one line, no escape sequence.
status=0
message=$(no_display "$tiko" $'two\nlines\e]0;X\a' 2>&1 >/dev/null) || status=$?
[[ $status -eq 2 ]] || fail "an argument with control characters ended with status $status"
[[ $message == 'tiko: unexpected argument "two\nlines\e]0;X\x07". Try '"'tiko --help'." ]] ||
    fail "an argument with control characters was echoed as: $message"
status=0
message=$(no_display "$tiko" $'--bo\tgus' 2>&1 >/dev/null) || status=$?
[[ $message == "tiko: Unknown option 'bo\tgus'. Try 'tiko --help'." ]] ||
    fail "an option with a tab was echoed as: $message"

status=0
message=$(no_display timeout 3 "$tiko" -display $'\e]0;X\a:9' 2>&1 >/dev/null) || status=$?
[[ $status -eq 1 && $message == 'tiko: the display "\e]0;X\x07:9" cannot be opened;'* ]] ||
    fail "a display name with control characters: status $status, said: $message"

status=0
message=$(no_display "$tiko" 2>&1) || status=$?
[[ $status -eq 1 && $(wc -l <<<"$message") -eq 1 ]] || fail "no display: status $status, $message"
grep -q "DISPLAY" <<<"$message" || fail "no display: $message"

# A display named on the command line is a display, in each form the command line takes; one
# that cannot be opened is said in one line that names it, with status 1 instead of Qt's abort.
display=$TIKO_X11_SESSION
unused=
for n in $(seq 900 999); do
    [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]] && { unused=:$n; break; }
done
[[ -n $unused ]] || fail "no unused display number between 900 and 999"
while IFS='|' read -r environment args expected; do
    status=0
    message=$(no_display $environment timeout 3 "$tiko" $args 2>&1 >/dev/null) || status=$?
    if [[ $expected == runs ]]; then
        [[ $status -eq 124 ]] || fail "'$environment $args' ended with status $status: $message"
    else
        [[ $status -eq 1 && $message == "tiko: $expected" ]] ||
            fail "'$environment $args': status $status, said: $message"
    fi
done <<CASES
|-display $display|runs
|--display $display|runs
|-display=$display|runs
|--display=$display|runs
|-platform=offscreen|runs
|-display $unused|the display "$unused" cannot be opened; 'tiko-sim --view' shows the traffic in a terminal
|--display=$unused|the display "$unused" cannot be opened; 'tiko-sim --view' shows the traffic in a terminal
DISPLAY=$unused||the display "$unused" cannot be opened; 'tiko-sim --view' shows the traffic in a terminal
DISPLAY=$unused|-display $display|runs
|-platform xcb|the window platform "xcb" cannot open a display
CASES

# A platform given as Qt's own option is taken: the window runs until it is stopped.
status=0
no_display timeout 3 "$tiko" -platform offscreen >/dev/null 2>&1 || status=$?
[[ $status -eq 124 ]] || fail "-platform offscreen ended with status $status instead of running"

# Under a file-size limit (ulimit -f) smaller than the settings file: reading the settings writes
# a copy of them in memory, which must not end the program with SIGXFSZ.
{
    printf '[Options]\nFrame%%20Rate=3\n[Mine]\n'
    for line in $(seq 200); do echo "note$line=nnnnnnnnnnnnnnnn"; done
} >"$config/Brenk Tiko.ini"
status=0
(ulimit -f 1 && no_display timeout 3 "$tiko" -platform offscreen >/dev/null 2>&1) || status=$?
[[ $status -eq 124 ]] || fail "under ulimit -f 1, tiko ended with status $status instead of running"
echo "tiko command line: all checks passed"
