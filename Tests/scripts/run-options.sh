#!/usr/bin/env bash
# Runs ./run.sh where installing and building do nothing and the game only writes down its options: --build-only stops
# it before the game wherever it stands, and the other options reach the game as they were given.
set -uo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

mkdir -p "$work/root/scripts" "$work/root/build/release" "$work/bin"
cp "$source/run.sh" "$work/root/"
cp "$source/scripts/build.sh" "$source/scripts/packages.txt" "$work/root/scripts/"
touch "$work/root/build/release/build.ninja"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/started"\n' "$work" >"$work/root/build/release/gouji"
printf '#!/bin/sh\necho installed\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\n' >"$work/bin/cmake"
chmod +x "$work/root/build/release/gouji" "$work/bin/"*

# run EXPECTED -- OPTIONS...: the game gets EXPECTED, its options a line each, or is not started when it is "none".
run() {
  local expected=$1
  shift 2
  rm -f "$work/started"
  PATH="$work/bin:$PATH" "$work/root/run.sh" "$@" >/dev/null 2>&1
  local started=none
  [[ -f $work/started ]] && started=$(<"$work/started")
  if [[ $started == "$expected" ]]; then
    printf 'ok   run.sh %s\n' "$*"
  else
    printf 'FAIL run.sh %s: the game got\n%s\n' "$*" "$started"
    failed=1
  fi
}

run none -- --build-only
run none -- --verbose --build-only
run none -- --size 1024x768 --build-only --verbose
run "$(printf -- '--verbose\n--size\n1024x768')" -- --verbose --size 1024x768
run "" --

exit $failed
