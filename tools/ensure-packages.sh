#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages Tiko needs, when some are missing. Usage:
#   ensure-packages.sh run    what building and running needs
#   ensure-packages.sh test   that, plus what the tests and their X server need
#   ensure-packages.sh package   what building the Debian package needs
set -euo pipefail

run_packages=(cmake ninja-build g++ help2man qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-svg-dev
    qt6-translations-l10n libgl-dev libxcb1-dev fonts-dejavu-core pkgconf libavformat-dev libavcodec-dev libpng-dev
    libswscale-dev libavutil-dev)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth openbox xdotool wmctrl x11-utils imagemagick librsvg2-bin desktop-file-utils appstream
    weston xwayland qt6-wayland python3 dbus-daemon at-spi2-core libglib2.0-bin locales tmux)

package_packages=(debhelper dpkg-dev fakeroot lintian man-db)

wanted=("${run_packages[@]}")
case "${1:-run}" in
test) wanted+=("${test_packages[@]}" "${package_packages[@]}") ;;
package) wanted+=("${package_packages[@]}") ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
