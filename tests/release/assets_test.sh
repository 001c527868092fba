#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed pictures are exactly what the asset generator draws, and have the sizes and
# formats the program relies on; the scalable icon, as librsvg draws it for a desktop, is the
# icon of every size.
set -euo pipefail
generator=$1
assets=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

QT_QPA_PLATFORM=offscreen "$generator" "$out"
for picture in "$out"/*.png "$out"/icon.svg; do
    name=$(basename "$picture")
    cmp -s "$picture" "$assets/$name" || fail "assets/$name differs from what make-assets draws"
done
size() { identify -format '%wx%h' "$assets/$1"; }
[[ $(size cars-north.png) == 168x32 && $(size cars-south.png) == 168x32 ]] || fail "sheet size"
[[ $(size template-north.png) == 24x32 && $(size template-south.png) == 24x32 ]] || fail "template size"
[[ $(size icon-32.png) == 32x32 ]] || fail "icon size"
colours=$(identify -format '%k' "$assets/icon-32.png")
((colours <= 16)) || fail "the 32-pixel icon has $colours colours"
convert "$assets/cars-north.png" -flip png:- | cmp -s - <(convert "$assets/cars-south.png" png:-) ||
    fail "the south sheet is not the north sheet mirrored top to bottom"
[[ $(rsvg-convert "$assets/icon.svg" | identify -format '%wx%h' -) == 32x32 ]] ||
    fail "the scalable icon is not 32 pixels square at its own size"
# Beyond 32 pixels the sizes are drawn smooth, as the scalable icon is; each pixel may differ by
# the two renderers' antialiasing alone.
for size in 48 64 128 256; do
    differing=$(rsvg-convert -w "$size" -h "$size" "$assets/icon.svg" |
        compare -metric AE -fuzz 10% - "$assets/icon-$size.png" null: 2>&1) || true
    [[ $differing == 0 ]] || fail "the scalable icon at $size pixels differs from icon-$size.png in $differing pixels"
done
echo "assets: all checks passed"
