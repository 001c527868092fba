#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tiko-sim command as a user runs it: repeatable listings, long fast runs, refused options,
# the user's stored settings (in a temporary configuration folder), and outputs that fail.
set -euo pipefail
sim=$(realpath "$1")
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
fail() { echo "FAIL: $*"; exit 1; }

first=$("$sim" --frames 20000 --traffic-n 0 --traffic-s 0 --list-every 1 | sha256sum)
second=$("$sim" --frames 20000 --traffic-n 0 --traffic-s 0 --list-every 1 | sha256sum)
[[ $first == "$second" ]] || fail "two runs with the same options differ"
lines=$("$sim" --frames 20000 --traffic-n 0 --traffic-s 0 --list-every 1 | wc -l)
[[ $lines -eq 20001 ]] || fail "expected 20000 listings and a summary, got $lines lines"

# The help fits a terminal of 80 columns in every language.
for language in en de fr es; do
    width=$(LANGUAGE=$language LC_ALL=C.UTF-8 "$sim" --help | LC_ALL=C.UTF-8 wc -L)
    ((width <= 80)) || fail "LANGUAGE=$language: --help is $width columns wide"
done

# --help and --version answer before any settings are read: without a home folder they print
# their text alone, and nothing about settings that cannot be found.
for option in --help --version; do
    said=$(env -u HOME -u XDG_CONFIG_HOME "$sim" "$option" 2>&1 >/dev/null) ||
        fail "$option without a home folder failed"
    [[ -z $said ]] || fail "$option without a home folder said on standard error: $said"
done
[[ $(env -u HOME -u XDG_CONFIG_HOME "$sim" --version) == "tiko-sim $(cd "$(dirname "$0")/../.." && bash tools/version.sh)" ]] ||
    fail "--version without a home folder printed more than the version"

# Into a pipe, a run with no end and nothing to print until its end would leave its user waiting
# in silence: it is refused at once, naming --frames.
for args in "" "--clock real" "--clock virtual"; do
    set +e
    timeout 10 "$sim" $args 2>"$config/said" | cat >/dev/null
    status=${PIPESTATUS[0]}
    set -e
    said=$(<"$config/said")
    [[ $status -eq 2 && $said == *"--frames N"* ]] ||
        fail "'tiko-sim $args | cat' did not end at once naming --frames (status $status): $said"
done

# The generator is seeded from the time of day, noon unless --start-time says otherwise: another
# start time gives another run.
noon=$("$sim" --frames 2000 --list-every 100 | sha256sum)
[[ $("$sim" --frames 2000 --list-every 100 --start-time 43200 | sha256sum) == "$noon" ]] ||
    fail "--start-time 43200 is not the run of noon"
for start in 0 1000 43199.75 86399; do
    [[ $("$sim" --frames 2000 --list-every 100 --start-time "$start" | sha256sum) != "$noon" ]] ||
        fail "--start-time $start gave the run of noon"
done

summary=$("$sim" --frames 1200000 --frame-rate 1 --car-speed 9 --safe-distance 1 \
    --traffic-n 0 --traffic-s 0)
north=$(sed -E 's/.*"admitted":\{"north":([0-9]+),"south":([0-9]+)\}.*/\1/' <<<"$summary")
south=$(sed -E 's/.*"admitted":\{"north":([0-9]+),"south":([0-9]+)\}.*/\2/' <<<"$summary")
((north > 40000 && south > 40000)) || fail "busiest run admitted only $north / $south: $summary"

for args in "--traffic-n 21" "--frames abc" "--help-all" "--start-time nan" "--frames 10 stray" \
    "--sweep traffic --frames 10 --sweep car-speed"; do
    status=0
    message=$("$sim" $args 2>&1) || status=$?
    [[ $status -eq 2 ]] || fail "'$args' ended with status $status, not 2"
    [[ $(wc -l <<<"$message") -eq 1 ]] || fail "'$args' printed more than one line: $message"
done

# Refused values are echoed with control characters escaped, so that a newline cannot break the
# one-line answer and an escape sequence cannot reach the terminal (this one sets its title); so
# are the characters that reorder or hide text (right-to-left override, zero-width space).
rlo=$'\xe2\x80\xae' zwsp=$'\xe2\x80\x8b'
for option in --clock --start-time --frames --traffic-n; do
    status=0
    message=$("$sim" "$option" $'x\e]0;X\a\ny\x7f'"$rlo"z"$zwsp" 2>&1) || status=$?
    [[ $status -eq 2 && $message == *'"x\e]0;X\x07\ny\x7f\u202ez\u200b"'* ]] ||
        fail "$option echoed a value with control characters as: $message"
    [[ $message != *"$rlo"* && $message != *"$zwsp"* ]] ||
        fail "$option echoed a right-to-left override or a zero-width space raw"
done

# An argument that is not valid UTF-8 is refused, wherever its bad bytes are: a plot named by it
# would get another name. A name that is, with a byte order mark at its start, is kept as it is.
for args in "--plot $config/"$'\xe9t\xe9.png' "--plot $config/"$'\xe2\x80.png' $'--clock virtual\xe2\x80'; do
    status=0
    message=$("$sim" --frames 10 $args 2>&1) || status=$?
    [[ $status -eq 2 && $(wc -l <<<"$message") -eq 1 && $message == *"is not valid UTF-8"* ]] ||
        fail "'$args', not UTF-8, ended with status $status: $message"
done
[[ -z $(find "$config" -name '*.png') ]] || fail "a --plot name that is not UTF-8 wrote a file"
(cd "$config" && "$sim" --frames 10 --plot $'\xef\xbb\xbfroad.png' >/dev/null)
[[ -s $config/$'\xef\xbb\xbfroad.png' ]] || fail "a byte order mark was taken off a --plot name"
rm "$config/"$'\xef\xbb\xbfroad.png'

defaults=$("$sim" --frames 5000 --list-every 5000 | head -1)
printf '[Options]\nTraffic%%20N=20\n' >"$config/Brenk Tiko.ini"
quiet=$("$sim" --frames 5000 --list-every 5000)
grep -q '"north":{"first":1,"last":0,"cars":\[\]}' <<<"$quiet" || fail "stored Traffic N=20 still admitted north cars"
printf '\x00\xff garbage [[[\n==\x80' >"$config/Brenk Tiko.ini"
[[ $("$sim" --frames 5000 --list-every 5000 | head -1) == "$defaults" ]] || fail "a garbage file changed the run"

# Output that cannot be written ends the run with a message and a failing status.
status=0
message=$("$sim" --frames 1000 --list-every 1 2>&1 >/dev/full) || status=$?
((status != 0)) || fail "writing to /dev/full ended with status 0"
grep -q "No space left" <<<"$message" || fail "no reason given for /dev/full: $message"
# A closed pipe ends it as it ends any filter: at once, quietly, by SIGPIPE (status 141), also
# where the caller ignores SIGPIPE.
for caller in "" "trap '' PIPE;"; do
    set +e
    bash -c "$caller"' timeout 20 "$0" --list-every 1 2>"$1" | head -1 >/dev/null; exit ${PIPESTATUS[0]}' \
        "$sim" "$config/pipe.err"
    status=$?
    set -e
    [[ $status -eq 141 && ! -s $config/pipe.err ]] ||
        fail "${caller:-a caller}: a closed pipe ended the run with status $status: $(cat "$config/pipe.err")"
done
# With standard output closed, the run says so and writes nothing, not even into a file that took
# the output's descriptor.
for args in "--frames 10" "--frames 10 --plot $config/closed.png"; do
    status=0
    message=$("$sim" $args 2>&1 >&-) || status=$?
    [[ $status -eq 1 && $message == "tiko-sim: cannot write the output: standard output is closed" ]] ||
        fail "'$args' with the output closed ended with status $status: $message"
done
[[ ! -e $config/closed.png ]] || fail "a run with the output closed drew its plot"
# A closed input or error output stays closed to the files the run opens (Qt's own, the plot being
# drawn): none takes its descriptor, where messages would go.
"$sim" --frames 100000000 --list-every 1000 --plot "$config/held.png" 0<&- 2>&- >"$config/held.out" &
held=$!
for ((i = 0; i < 200; ++i)); do
    [[ -s $config/held.out ]] && break
    sleep 0.05
done
descriptors=$(readlink "/proc/$held/fd/0" "/proc/$held/fd/2" || true)
kill -TERM "$held"
wait "$held" || true
[[ $descriptors == $'/dev/null\n/dev/null' ]] ||
    fail "closed standard descriptors were taken by: $descriptors"
rm -f "$config/held.png"

# A signal while the output pipe is full and nobody reads it: the write goes on once the reader
# comes, and the run ends between two frames, every listing line whole, then the summary.
rm -f "$config/go"
{
    "$sim" --frames 100000000 --list-every 1 2>"$config/full.err" &
    echo $! >"$config/full.pid"
    status=0
    wait $! || status=$?
    echo $status >"$config/full.status"
} | {
    # Gives up after 20 s, and the closed pipe then ends tiko-sim.
    for ((j = 0; j < 400; ++j)); do [[ -e $config/go ]] && break; sleep 0.05; done
    [[ -e $config/go ]] && cat >"$config/full.out"
} &
pipeline=$!
# A write that has written part of its bytes when the signal comes returns that part, and the
# next finds no room at all: the second signal's write is the one that would fail.
for signal in TERM TERM; do
    for ((i = 0; i < 200; ++i)); do
        [[ -s $config/full.status ]] && break # ended by the signal before
        wchan=$(cat "/proc/$(cat "$config/full.pid" 2>/dev/null)/wchan" 2>/dev/null || true)
        [[ $wchan == *pipe_write ]] && break
        sleep 0.05
    done
    ((i < 200)) || fail "tiko-sim never waited in a write to a full pipe"
    kill -$signal "$(cat "$config/full.pid")" 2>/dev/null || true
    sleep 0.3
done
touch "$config/go"
wait "$pipeline" || true
[[ $(cat "$config/full.status") == 143 && ! -s $config/full.err ]] ||
    fail "a signal during a blocked write: status $(cat "$config/full.status"), $(cat "$config/full.err")"
python3 - "$config/full.out" <<'PYTHON' || fail "a signal during a blocked write cut the output"
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
assert [line["frame"] for line in lines[:-1]] == list(range(1, len(lines))), "listings missing"
summary = lines[-1]["summary"]
assert summary["frames"] == len(lines) - 1, summary
assert summary["ended_early"] and summary["signal"] == "SIGTERM", summary
PYTHON

# The view refuses an output that is no terminal, and writes nothing into it.
status=0
"$sim" --view >"$config/view.out" 2>"$config/view.err" || status=$?
[[ $status -eq 2 && ! -s $config/view.out ]] || fail "--view into a file: status $status"
[[ $(wc -l <"$config/view.err") -eq 1 ]] || fail "--view into a file: $(cat "$config/view.err")"

# A path from the environment is echoed escaped too: a settings folder whose name holds an escape
# sequence and a right-to-left override, with a FIFO where the file should be, and a plot file in
# a folder that is not there.
odd=$config/$'odd\e]0;X\a'"$rlo"
mkdir "$odd"
mkfifo "$odd/Brenk Tiko.ini"
message=$(XDG_CONFIG_HOME=$odd timeout 10 "$sim" --frames 10 2>&1 >/dev/null)
[[ $message == *'odd\e]0;X\x07\u202e/Brenk Tiko.ini'* && $message != *$'\e'* ]] ||
    fail "the settings folder was echoed with its control characters as: $message"
status=0
message=$("$sim" --frames 10 --plot "$odd/missing/road.png" 2>&1 >/dev/null) || status=$?
[[ $status -eq 1 && $message == *'odd\e]0;X\x07\u202e/missing/road.png'* && $message != *$'\e'* ]] ||
    fail "the plot's path was echoed with its control characters as: $message"
rm -rf "$odd"

# A FIFO where the settings file should be is not opened: nothing waits for a writer.
rm -f "$config/Brenk Tiko.ini"
mkfifo "$config/Brenk Tiko.ini"
timeout 10 "$sim" --help >/dev/null 2>&1 || fail "--help with a FIFO for settings did not end"
timeout 10 "$sim" --frames 10 >/dev/null 2>&1 || fail "a run with a FIFO for settings did not end"
# The time-space diagram: without a display, whatever platform Qt is told to use, PNG or SVG by
# the name; a refused name or run, or a file that cannot be written, says so in one line naming
# the file, and leaves no file behind and an old one whole.
rm -f "$config/Brenk Tiko.ini"
plots=$config/plots
mkdir "$plots"
for name in road.png ROAD.SVG; do
    summary=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$sim" --frames 1200 \
        --plot "$plots/$name" 2>"$plots/err")
    [[ ! -s $plots/err ]] || fail "--plot $name wrote to standard error: $(cat "$plots/err")"
    grep -q '"summary"' <<<"$summary" || fail "--plot $name printed no summary: $summary"
done
[[ $(head -c 8 "$plots/road.png" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] ||
    fail "road.png is not a PNG"
grep -q '</svg>' "$plots/ROAD.SVG" || fail "ROAD.SVG is not a whole SVG"
# An SVG shows at its PNG's size: librsvg, which takes the SVG's own width and height as a browser
# does, draws each diagram's SVG at as many pixels as the PNG has.
"$sim" --sweep car-speed=4..5 --frames 200 --plot "$plots/fd.png" >/dev/null
"$sim" --sweep car-speed=4..5 --frames 200 --plot "$plots/fd.svg" >/dev/null
for pair in road.png:ROAD.SVG fd.png:fd.svg; do
    png=$plots/${pair%%:*} svg=$plots/${pair##*:}
    [[ $(rsvg-convert "$svg" | identify -format '%wx%h' -) == $(identify -format '%wx%h' "$png") ]] ||
        fail "$svg shows at $(rsvg-convert "$svg" | identify -format '%wx%h' -), not as its PNG"
done
mkdir "$plots/folder.png"
full=$plots/full
mkdir "$full"
full_disk=no
if mount -t tmpfs -o size=24k tmpfs "$full" 2>/dev/null; then
    full_disk=yes
    trap 'umount "$full" 2>/dev/null || true; rm -rf "$config"' EXIT
    echo "the old picture" >"$full/road.png"
else
    echo "SKIP: no tmpfs can be mounted here for a full disk"
fi
while IFS='|' read -r expected args file; do
    [[ $file == $full/* && $full_disk == no ]] && continue
    status=0
    message=$(env -u DISPLAY "$sim" $args 2>&1 >/dev/null) || status=$?
    [[ $status -eq $expected ]] || fail "'$args' ended with status $status, not $expected: $message"
    [[ $(wc -l <<<"$message") -eq 1 && $message == *"$file"* ]] ||
        fail "'$args' did not say in one line what was wrong with $file: $message"
done <<EOF2
2|--frames 10 --plot $plots/road.jpg|road.jpg
2|--plot $plots/new.png|--frames
2|--frames 10 --clock real --plot $plots/new.png|--clock real
2|--frames 10 --plot $plots/.png|"$plots/.png"
2|--frames 10 --plot $plots/.SVG|"$plots/.SVG"
1|--frames 10 --plot $plots/missing/road.png|"$plots/missing/road.png": No such file or directory
1|--frames 10 --plot $plots/folder.png|$plots/folder.png
1|--frames 2000 --plot $full/road.png|"$full/road.png": there is no space left on the disk
1|--frames 2000 --plot $full/road.svg|"$full/road.svg": there is no space left on the disk
EOF2
[[ ! -e $plots/new.png && ! -e $plots/road.jpg && ! -e $plots/missing && ! -e $plots/.png &&
    ! -e $plots/.SVG ]] ||
    fail "a refused --plot left a file behind"
if [[ $full_disk == yes ]]; then
    [[ $(ls "$full") == road.png && $(cat "$full/road.png") == "the old picture" ]] ||
        fail "a full disk left a partial picture or spoilt the old one: $(ls -la "$full")"
    # The run's figures are not lost with its picture.
    summary=$(env -u DISPLAY "$sim" --frames 2000 --plot "$full/road.png" 2>/dev/null) || true
    [[ $summary == '{"summary":{"frames":2000,'* ]] ||
        fail "a picture that could not be written took the summary with it: $summary"
    umount "$full"
fi

echo "tiko-sim command line: all checks passed"
