#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: the
# programs, a valid desktop entry and AppStream file that agree on the id, and the icons.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in tiko tiko-sim; do
    [[ -x $prefix/bin/$program ]] || fail "bin/$program was not installed"
done
id=org.brenk.Tiko
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the metainfo does not validate"
grep -q "^Icon=$id$" "$desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop entry"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || fail "icon $icon is not $size pixels"
done
XDG_CONFIG_HOME=$prefix "$prefix/bin/tiko-sim" --frames 100 | grep -q '"summary"' ||
    fail "the installed tiko-sim does not run"
echo "installation: all checks passed"
