# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the scripts that make docs/ pictures with tiko-sim: from the project's root, the
# program given or the one built, and `pictured ARGS...`, which runs it in English with settings
# of its own, so that no user's stored positions or language change a picture.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
sim=${1:-build/tiko-sim/tiko-sim}
[[ -x $sim ]] || { echo "no $sim: build first (bash tools/run.sh or tools/test.sh)"; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
pictured() {
    LANGUAGE=en LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$config XDG_CONFIG_DIRS=$config "$sim" "$@" >/dev/null
}
