#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One version, set in CMakeLists.txt, is the version of both programs, of the metainfo's newest
# release, of the newest CHANGELOG.md release and of the Debian package; the release notes of the
# metainfo and CHANGELOG.md say the same.
set -euo pipefail
source_dir=$1
tiko=$2
tiko_sim=$3
fail() { echo "FAIL: $*"; exit 1; }
cd "$source_dir"

version=$(bash tools/version.sh)
[[ -n $version ]] || fail "no version in CMakeLists.txt"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$tiko" --version) == "tiko $version" ]] || fail "tiko --version"
[[ $("$tiko_sim" --version) == "tiko-sim $version" ]] || fail "tiko-sim --version"
metainfo=assets/org.brenk.tiko.metainfo.xml
[[ $(grep -m1 -oE '<release version="[^"]+"' "$metainfo") == "<release version=\"$version\"" ]] ||
    fail "the metainfo's newest release is not $version"
# What is not released yet stands above the releases, under "Unreleased".
[[ $(grep -oE '^## \[[^]]+\]' CHANGELOG.md | grep -vxF '## [Unreleased]' | head -1) == "## [$version]" ]] ||
    fail "CHANGELOG.md's newest release is not $version"
[[ $(head -1 debian/changelog) == "tiko ($version) "* ]] || fail "debian/changelog is not at $version"

# The newest release's notes: every item of CHANGELOG.md is an item of the metainfo.
notes=$(sed -n "/^## \[$version\]/,/^## \[/p" CHANGELOG.md | sed -n 's/^- //p')
while read -r item; do
    grep -qF "<li>$item</li>" "$metainfo" || fail "the metainfo's release notes lack: $item"
done <<<"$notes"
[[ $(grep -c '<li>' "$metainfo") -eq $(wc -l <<<"$notes") ]] ||
    fail "the metainfo's release notes have items CHANGELOG.md has not"
echo "release files: all agree on $version"
