#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tiko-sim command as a user runs it: repeatable listings, long fast runs, refused options,
# the user's stored settings (in a temporary configuration folder), and outputs that fail.
set -euo pipefail
sim=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
fail() { echo "FAIL: $*"; exit 1; }

first=$("$sim" --frames 20000 --traffic-n 0 --traffic-s 0 --list-every 1 | sha256sum)
second=$("$sim" --frames 20000 --traffic-n 0 --traffic-s 0 --list-every 1 | sha256sum)
[[ $first == "$second" ]] || fail "two runs with the same options differ"
lines=$("$sim" --frames 20000 --traffic-n 0 --traffic-s 0 --list-every 1 | wc -l)
[[ $lines -eq 20001 ]] || fail "expected 20000 listings and a summary, got $lines lines"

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

for args in "--traffic-n 21" "--frames abc" "--help-all" "--start-time nan" "--frames 10 stray"; do
    status=0
    message=$("$sim" $args 2>&1) || status=$?
    [[ $status -eq 2 ]] || fail "'$args' ended with status $status, not 2"
    [[ $(wc -l <<<"$message") -eq 1 ]] || fail "'$args' printed more than one line: $message"
done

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
status=0
(trap '' PIPE && timeout 20 "$sim" --list-every 1 2>"$config/pipe.err" | head -1 >/dev/null) ||
    status=$?
grep -q "cannot write the output" "$config/pipe.err" ||
    fail "a closed pipe with SIGPIPE ignored did not end the run: $(cat "$config/pipe.err")"

# The view refuses an output that is no terminal, and writes nothing into it.
status=0
"$sim" --view >"$config/view.out" 2>"$config/view.err" || status=$?
[[ $status -eq 2 && ! -s $config/view.out ]] || fail "--view into a file: status $status"
[[ $(wc -l <"$config/view.err") -eq 1 ]] || fail "--view into a file: $(cat "$config/view.err")"

# A FIFO where the settings file should be is not opened: nothing waits for a writer.
rm -f "$config/Brenk Tiko.ini"
mkfifo "$config/Brenk Tiko.ini"
timeout 10 "$sim" --help >/dev/null 2>&1 || fail "--help with a FIFO for settings did not end"
timeout 10 "$sim" --frames 10 >/dev/null 2>&1 || fail "a run with a FIFO for settings did not end"
echo "tiko-sim command line: all checks passed"
