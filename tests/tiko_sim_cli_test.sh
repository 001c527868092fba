#!/usr/bin/env bash
# The tiko-sim command as a user runs it: repeatable listings, long fast runs, refused options,
# and the user's stored settings (in a temporary configuration folder).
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

summary=$("$sim" --frames 1200000 --frame-rate 1 --car-speed 9 --safe-distance 1 \
    --traffic-n 0 --traffic-s 0)
north=$(sed -E 's/.*"admitted":\{"north":([0-9]+),"south":([0-9]+)\}.*/\1/' <<<"$summary")
south=$(sed -E 's/.*"admitted":\{"north":([0-9]+),"south":([0-9]+)\}.*/\2/' <<<"$summary")
((north > 40000 && south > 40000)) || fail "busiest run admitted only $north / $south: $summary"

for args in "--traffic-n 21" "--frames abc"; do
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
echo "tiko-sim command line: all checks passed"
