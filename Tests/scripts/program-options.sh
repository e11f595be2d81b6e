#!/usr/bin/env bash
# Gives each program a value that its option refuses: each must end at once, not by a crash, and say in its first line
# what the option takes, in words rather than in a number of hundreds of digits.
set -uo pipefail
gouji=${1:?usage: program-options.sh GOUJI GOUJI-SERVER DRIVE SELFPLAY BENCH}
server=$2 drive=$3 selfplay=$4 bench=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect WORDS -- COMMAND...: the command fails, and the first line of what it says holds WORDS.
expect() {
  local words=$1
  shift 2
  local output status
  output=$(timeout 60 "$@" 2>&1 </dev/null)
  status=$?
  if ((status == 0 || status >= 124)) || [[ $(head -n 1 <<<"$output") != *"$words"* ]] ||
    grep -qE '[0-9]{40}' <<<"$output"; then
    printf 'FAIL %s: exit %d, said:\n%s\n' "$(basename "$1") ${*:2}" "$status" "$output"
    failed=1
  else
    printf 'ok   %s: %s\n' "$(basename "$1") ${*:2}" "$(head -n 1 <<<"$output")"
  fi
}

expect "expected a number of seconds: a whole number, 1 or more; not 0" -- "$server" --data "$work" --token-life 0
expect "expected a number of seconds: a whole number, 1 or more; not -5" -- "$server" --data "$work" --family-day -5
expect "too large for a number of seconds" -- "$server" --data "$work" --token-life 99999999999999999999
expect "expected a socket's number: a whole number, 0 or more; not -1" -- "$server" --data "$work" --web-socket -1
expect "cannot serve the web on socket 99" -- "$server" --data "$work" --web-socket 99 99<&-
expect "expected a number of hands: a whole number, 1 or more; not 0" -- "$selfplay" --hands 0
expect "expected a number of rounds, 1 or more; not 0" -- "$bench" --benchmark_repetitions=0
expect "expected a number of rounds, 1 or more; not -3" -- "$bench" --benchmark_repetitions=-3
for program in "$gouji" "$drive"; do
  expect "expected a size from 320x320 to 8192x8192, not 9000x5000" -- "$program" --data "$work" --size 9000x5000
  expect "expected a size from 320x320 to 8192x8192, not 1280x200" -- "$program" --data "$work" --size 1280x200
  expect "expected a landscape size" -- "$program" --data "$work" --size 720x1280
done

exit $failed
