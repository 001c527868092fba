#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks what a desktop finds there: the
# programs, a valid desktop entry and AppStream file that agree on the id, the icons, and the
# manual pages.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in tiko tiko-sim; do
    [[ -x $prefix/bin/$program ]] || fail "bin/$program was not installed"
done
id=org.brenk.tiko
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
    fail "the metainfo does not validate: $report"
# AppStream 0.16 does not know <developer> yet (an info line); everything else must be clean.
if grep -E '^[WEP]:' <<<"$report"; then
    fail "the metainfo has warnings"
fi
grep -q '^StartupWMClass=tiko$' "$desktop" || fail "the desktop entry does not name the window class"
grep -q "^Icon=$id$" "$desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop entry"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || fail "icon $icon is not $size pixels"
done
scalable=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[[ $(rsvg-convert -w 512 -h 512 "$scalable" | identify -format '%wx%h' -) == 512x512 ]] ||
    fail "the scalable icon $scalable does not draw"
for page in tiko tiko-sim; do
    file=$prefix/share/man/man1/$page.1
    [[ -f $file ]] || fail "no manual page for $page"
    warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man warns about $page.1: $warnings"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
        grep -q "^\.SH \"\?$section\"\?" "$file" || fail "$page.1 has no $section section"
    done
done
XDG_CONFIG_HOME=$prefix "$prefix/bin/tiko-sim" --frames 100 | grep -q '"summary"' ||
    fail "the installed tiko-sim does not run"
# It films through its movie module, which it finds beside itself wherever the prefix is.
XDG_CONFIG_HOME=$prefix "$prefix/bin/tiko-sim" --frames 100 --movie "$prefix/road.webm" >/dev/null &&
    [[ -s $prefix/road.webm ]] || fail "the installed tiko-sim films no movie"
echo "installation: all checks passed"
