#!/usr/bin/env bash
# Runs a test program as an unprivileged user, for the cases that file modes decide: root may
# write anywhere. Exits 77 (skipped) where that cannot be done.
set -u
program=$1
shift
if [[ $(id -u) -ne 0 ]]; then
    exec "$program" "$@"
fi
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if ! command -v setpriv >/dev/null || ! "${nobody[@]}" test -x "$program"; then
    echo "skipped: cannot run $program as an unprivileged user here"
    exit 77
fi
cd /tmp && exec "${nobody[@]}" "$program" "$@"
