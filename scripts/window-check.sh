#!/usr/bin/env bash
# Starts the real game in a window, uses it for a few seconds and has it close. Run it under xvfb-run.
set -euo pipefail
gouji=${1:?usage: window-check.sh PATH-OF-GOUJI}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_CONFIG_HOME=$data LC_ALL=C.UTF-8

"$gouji" --data "$data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -n 1)
[[ $(xdotool getwindowname "$window") == 够级 ]]
sleep 4
xdotool windowsize "$window" 1000 700 mousemove --window "$window" 500 20 click 1
sleep 1

kill -TERM $game
wait $game
! grep ' error: ' "$data/gouji.log" || exit 1
echo "The game ran in a window and closed cleanly."
