#!/usr/bin/env bash
# Times the game's start in a real window beside the bare window's, in the same run: from just before the program's
# exec to the moment the X server holds the first picture of more than one colour in its window (Tools/start's
# `first-frame`), which for the game is the splash's first frame, its logo on white. The bare window
# (`bare-window`) opens the same kind of window with the same OpenGL and shows one picture. Each round starts both,
# the first of the two by turns, and prints `round= bare_ms= game_ms= ratio=`; then come the minimum, median and
# maximum of each over the rounds, and the load average before and after.
#
#   scripts/start-time.sh [ROUNDS] [BUILD]
#
# Needs a display: run it under xvfb-run -s '-screen 0 1920x1080x24'. BUILD is the build folder, build/release by
# default. The window is 1280 x 720, the game starts with its local server on a data folder and settings of its own,
# and one start of each before the rounds, which are not counted, fills the system's caches and that data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-7}
build=${2:-$root/build/release}
: "${DISPLAY:?run it under xvfb-run, or with DISPLAY set}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
bare() { "$build/first-frame" "$build/bare-window" 1280x720; }
game() { XDG_CONFIG_HOME="$work/config" "$build/first-frame" "$build/gouji" --data "$work/data" --size 1280x720; }
ms() { "$1" 2>>"$work/err" | sed -n 's/^first_frame_ms=//p'; }
failed() {
  echo "no first frame from the $1:" >&2
  tail -n 20 "$work/err" >&2
  exit 1
}

load_before=$(cut -d' ' -f1 /proc/loadavg)
ms bare >/dev/null
ms game >/dev/null
for ((round = 1; round <= rounds; ++round)); do
  if ((round % 2)); then
    bare_ms=$(ms bare) game_ms=$(ms game)
  else
    game_ms=$(ms game) bare_ms=$(ms bare)
  fi
  [[ -n $bare_ms ]] || failed "bare window"
  [[ -n $game_ms ]] || failed game
  awk -v r="$round" -v b="$bare_ms" -v g="$game_ms" 'BEGIN {
    printf "round=%d bare_ms=%.1f game_ms=%.1f ratio=%.2f\n", r, b, g, g / b }' | tee -a "$work/rounds"
done

for key in bare_ms game_ms ratio; do
  sed -E "s/.* $key=([0-9.]+).*/\1/" "$work/rounds" | sort -g |
    awk -v label="$key" '{ v[NR] = $1 } END { printf "%s min=%s median=%s max=%s\n", label, v[1], v[int((NR + 1) / 2)], v[NR] }'
done
echo "load_before=$load_before load_after=$(cut -d' ' -f1 /proc/loadavg)"
