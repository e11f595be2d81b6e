#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs the tests. Options go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/build.sh"

install_missing "$root/scripts/packages.txt" "$root/scripts/packages-test.txt"
build check
cd "$root"
ctest --preset check -j "$(nproc)" "$@"
