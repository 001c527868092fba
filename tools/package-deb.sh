#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the working tree, checks it with lintian, and tries it as a
# user would: installed with apt, run, and removed again without a trace. The package is left
# in dist/. Usage: tools/package-deb.sh [--no-install]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-packages.sh package
fail() { echo "FAIL: $*"; exit 1; }

version=$(bash tools/version.sh)
changelog=$(dpkg-parsechangelog -S Version)
[[ $version == "$changelog" ]] || fail "CMakeLists.txt says $version, debian/changelog $changelog"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source=$work/tiko-$version
mkdir -p "$source"
git ls-files -co --exclude-standard -z | tar --null -cf - -T - | tar -xf - -C "$source"
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
    >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; fail "dpkg-buildpackage failed"; }
deb=$work/tiko_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb") was built"
lintian --fail-on error,warning "$deb" || fail "lintian reports problems"
mkdir -p dist
cp "$deb" dist/

# What the package holds, whoever unpacks it.
contents=$(dpkg-deb -c "$deb")
for file in usr/bin/tiko usr/bin/tiko-sim usr/share/applications/org.brenk.tiko.desktop \
    usr/share/metainfo/org.brenk.tiko.metainfo.xml usr/share/man/man1/tiko.1.gz \
    usr/share/man/man1/tiko-sim.1.gz usr/share/doc/tiko/copyright \
    usr/share/icons/hicolor/256x256/apps/org.brenk.tiko.png \
    usr/share/icons/hicolor/scalable/apps/org.brenk.tiko.svg; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done
# tiko-sim films with FFmpeg's libraries, which the package depends on as its binaries link them.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libavcodec libavformat libavutil libswscale; do
    grep -q "$library[0-9]" <<<"$depends" || fail "the package does not depend on $library: $depends"
done

if [[ ${1:-} == --no-install ]]; then
    echo "package: built and checked, not installed (--no-install): dist/$(basename "$deb")"
    exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
    echo "package: built and checked; installing it needs root, so that step was skipped"
    exit 0
fi
if dpkg -s tiko >/dev/null 2>&1; then
    echo "package: built and checked; tiko is installed on this machine already, so the"
    echo "install and removal were not tried (they would replace and remove yours)"
    exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt install failed"; }
installed=$(dpkg -L tiko)
[[ $(tiko --version) == "tiko $version" ]] || fail "the installed tiko says $(tiko --version)"
XDG_CONFIG_HOME=$work tiko-sim --frames 100 | grep -q '"summary"' || fail "the installed tiko-sim does not run"
XDG_CONFIG_HOME=$work tiko-sim --frames 100 --movie "$work/road.webm" >/dev/null && [[ -s $work/road.webm ]] ||
    fail "the installed tiko-sim films no movie"
man -w tiko-sim >/dev/null || fail "man tiko-sim finds no page"
apt-get remove -y -qq tiko >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt remove failed"; }
while read -r path; do
    [[ -d $path ]] && continue # shared folders stay
    [[ ! -e $path ]] || fail "$path is left behind after apt remove"
done <<<"$installed"
echo "package: dist/$(basename "$deb") built, lintian-clean, installed, run and removed"
