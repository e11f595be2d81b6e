#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; --build-only, wherever it stands,
# stops before it starts.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/build.sh"

options=() build_only=
for option; do
  if [[ $option == --build-only ]]; then build_only=1; else options+=("$option"); fi
done

install_missing "$root/scripts/packages.txt"
build release
[[ -n $build_only ]] || exec "$root/build/release/gouji" "${options[@]}"
