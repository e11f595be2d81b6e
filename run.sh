#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; --build-only stops before it starts.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/build.sh"

install_missing "$root/scripts/packages.txt"
build release
[[ ${1:-} == --build-only ]] || exec "$root/build/release/gouji" "$@"
