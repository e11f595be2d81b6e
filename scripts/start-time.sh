#!/usr/bin/env bash
# Times the game's start in a real window beside the bare window's, in the same run: from just before the program's
# exec to the moment the X server holds the first picture of more than one colour in its window (Tools/start's
# `first-frame`), which for the game is the splash's first frame, its logo on white. The bare window
# (`bare-window`) opens the same kind of window with the same OpenGL and shows one picture. Each round starts the bare
# window and the game of each build given, in an order that turns from round to round, and prints
# `round= load= bare_ms=` and, for each build N from 1, `gameN_ms= ratioN=`, then the processor time that each program
# had taken when its first frame was seen, all its threads' and its main thread's (`bare_cpu_ms= bare_main_ms=`,
# `gameN_cpu_ms= gameN_main_ms=`); then come the minimum, median and maximum of each over the rounds, and the load
# average before and after.
#
#   scripts/start-time.sh [ROUNDS] [BUILD]...
#
# Needs a display: run it under xvfb-run -s '-screen 0 1920x1080x24'. BUILD is a build folder, build/release by
# default; the bare window is the first build's, and the watcher this tree's build/release's where it has one, so that
# older builds are timed by the same watcher. To compare two builds, give both: they alternate within each round.
# The window is 1280 x 720, each game starts with its local server on a data folder and settings of its own, and one
# start of each before the rounds, which are not counted, fills the system's caches and those data folders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-7}
shift || true
builds=("$@")
((${#builds[@]})) || builds=("$root/build/release")
: "${DISPLAY:?run it under xvfb-run, or with DISPLAY set}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
watcher=$root/build/release/first-frame
[[ -x $watcher ]] || watcher=${builds[0]}/first-frame
# start NAME: the bare window, or the game of build N.
start() {
  if [[ $1 == bare ]]; then
    "$watcher" "${builds[0]}/bare-window" 1280x720
  else
    local build=${builds[$1 - 1]}
    XDG_CONFIG_HOME="$work/config" "$watcher" "$build/gouji" --data "$work/data$1" --size 1280x720
  fi
}
# measure NAME: "MILLISECONDS CPU MAIN", the last two empty from a watcher that does not tell them.
measure() {
  start "$1" 2>>"$work/err" | sed -n -E 's/^first_frame_ms=([0-9.]+)( cpu_ms=([0-9.]+) main_cpu_ms=([0-9.]+))?.*/\1 \3 \4/p'
}
failed() {
  echo "no first frame from the $1:" >&2
  tail -n 20 "$work/err" >&2
  exit 1
}

names=(bare)
for ((n = 1; n <= ${#builds[@]}; ++n)); do names+=("$n"); done
load_before=$(cut -d' ' -f1 /proc/loadavg)
for name in "${names[@]}"; do measure "$name" >/dev/null; done
for ((round = 1; round <= rounds; ++round)); do
  declare -A took=() cpu=() main=()
  for ((i = 0; i < ${#names[@]}; ++i)); do
    name=${names[(i + round - 1) % ${#names[@]}]}
    read -r took[$name] cpu[$name] main[$name] < <(measure "$name") || true
    [[ -n ${took[$name]} ]] || failed "$([[ $name == bare ]] && echo "bare window" || echo "game of build $name")"
  done
  line="round=$round load=$(cut -d' ' -f1 /proc/loadavg) bare_ms=${took[bare]}"
  for ((n = 1; n <= ${#builds[@]}; ++n)); do
    line+=$(awk -v n="$n" -v b="${took[bare]}" -v g="${took[$n]}" 'BEGIN { printf " game%d_ms=%.1f ratio%d=%.2f", n, g, n, g / b }')
  done
  if [[ -n ${cpu[bare]} ]]; then
    line+=" bare_cpu_ms=${cpu[bare]} bare_main_ms=${main[bare]}"
    for ((n = 1; n <= ${#builds[@]}; ++n)); do line+=" game${n}_cpu_ms=${cpu[$n]} game${n}_main_ms=${main[$n]}"; done
  fi
  echo "$line" | tee -a "$work/rounds"
done

keys=(bare_ms)
for ((n = 1; n <= ${#builds[@]}; ++n)); do keys+=("game${n}_ms" "ratio$n"); done
if grep -q ' bare_cpu_ms=' "$work/rounds"; then
  keys+=(bare_cpu_ms bare_main_ms)
  for ((n = 1; n <= ${#builds[@]}; ++n)); do keys+=("game${n}_cpu_ms" "game${n}_main_ms"); done
fi
for key in "${keys[@]}"; do
  sed -E "s/.* $key=([0-9.]+).*/\1/" "$work/rounds" | sort -g |
    awk -v label="$key" '{ v[NR] = $1 } END { printf "%s min=%s median=%s max=%s\n", label, v[1], v[int((NR + 1) / 2)], v[NR] }'
done
echo "load_before=$load_before load_after=$(cut -d' ' -f1 /proc/loadavg)"
