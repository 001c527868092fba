#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the project's version, as set once in project(Tiko VERSION ...) in CMakeLists.txt.
set -euo pipefail
sed -nE 's/^project\(Tiko VERSION ([0-9.]+).*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
