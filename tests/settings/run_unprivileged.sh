#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs test cases as an unprivileged user: the ones that file modes decide, which a root run has
# to skip since root may read and write anywhere. The program is copied to a folder that user
# can reach, as the build folder may sit in a home folder closed to others. A case skipped here
# too would have run nowhere, so that fails the test.
set -u
program=$1
shift
if [[ $(id -u) -ne 0 ]]; then
    echo "skipped: not running as root, so the normal test run has run these cases itself"
    exit 77
fi
if ! command -v setpriv >/dev/null; then
    echo "FAIL: setpriv (util-linux) is missing, so these cases can run nowhere"
    exit 1
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
chmod 755 "$copy" "$copy/$(basename "$program")"
output=$(cd /tmp && setpriv --reuid=65534 --regid=65534 --clear-groups \
    "$copy/$(basename "$program")" "$@" 2>&1)
status=$?
echo "$output"
if [[ $status -ne 0 ]]; then
    exit "$status"
fi
if grep -q '\[  SKIPPED \]' <<<"$output" || ! grep -q '\[  PASSED  \]' <<<"$output"; then
    echo "FAIL: the cases did not run as an unprivileged user either"
    exit 1
fi
