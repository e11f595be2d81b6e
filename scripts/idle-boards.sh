#!/usr/bin/env bash
# What the side games' boards cost while the player only looks at them, in a real window: the fruit board, the prize
# wheel and the guess-cards dialog, each opened from the hall and left for a few seconds, then drive's `idle` over so
# many seconds, which prints the process's CPU time in cores, the frames drawn and the wakes a second, and those of
# the bare loop of the same window measured right after it. The builds given take turns, a board at a time, so that
# the load of a shared machine falls alike on each; at the end, for each build and board, the minimum, median and
# maximum of each figure over the rounds.
#
#   scripts/idle-boards.sh [ROUNDS] [SECONDS] [DRIVE…]
#
# Needs a display: run it under xvfb-run -s '-screen 0 1920x1080x24'. The window is 1280 x 720 unless SIZE says
# otherwise; BOARDS names the boards to measure (dozez rozaze guess). Measure un-niced.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
seconds=${2:-8}
shift $(($# < 2 ? $# : 2))
drives=("$@")
((${#drives[@]})) || drives=("$root/build/release/drive")
for ((build = 0; build < ${#drives[@]}; ++build)); do drives[build]=$(realpath "${drives[build]}"); done
size=${SIZE:-1280x720}
read -r -a boards <<<"${BOARDS:-dozez rozaze guess}"
: "${DISPLAY:?run it under xvfb-run, or with DISPLAY set}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/Tests/journeys/login.steps "$root"/Tests/journeys/signin_close.steps "$work"/
cat >"$work/dozez.steps" <<'END'
options --set bet_level=0
include login.steps
tap gj_gdfl
tap Ani_dozez_gj_icon
see dozez/btn_dozez_start_normal.png
END
cat >"$work/rozaze.steps" <<'END'
options --set bet_level=0
include login.steps
tap gj_gdfl
tap bh_rozaze
see rozaze/btn_red_normal.png
END
cat >"$work/guess.steps" <<'END'
include login.steps
tap anim/gj_gdfl/entry.png
tap anim/gj_csp/entry.png
see 生效玩法：开点发4、大王2杀1
END
for board in "${boards[@]}"; do
  [[ -f $work/$board.steps ]] || {
    echo "no board $board" >&2
    exit 2
  }
  printf 'wait 5\nidle %s\n' "$seconds" >>"$work/$board.steps"
done

for ((round = 1; round <= rounds; ++round)); do
  for board in "${boards[@]}"; do
    for ((build = 0; build < ${#drives[@]}; ++build)); do
      (cd "$work" && "${drives[build]}" --window --size "$size" "$board.steps") >"$work/out" 2>"$work/err" || {
        tail -n 20 "$work/err" >&2
        exit 1
      }
      line=$(grep '^idle ' "$work/out")
      echo "round=$round board=$board build=$build ${line#idle }" | tee -a "$work/rounds"
    done
  done
done

for ((build = 0; build < ${#drives[@]}; ++build)); do echo "build=$build ${drives[build]}"; done
# Each figure's values by build and board, sorted, then their ends and middle.
awk '{
  for (i = 1; i <= NF; ++i) {
    split($i, pair, "=")
    if (pair[1] == "board") board = pair[2]
    else if (pair[1] == "build") build = pair[2]
    else if (pair[1] ~ /^(core|bare_core|drawn_per_s|wakes_per_s)$/) print build, board, pair[1], pair[2]
  }
}' "$work/rounds" | sort -k1,1n -k2,2 -k3,3 -k4,4g | awk '
  function report() { if (n) printf "build=%s %s %s min=%s median=%s max=%s\n", last[1], last[2], last[3], v[1], v[int((n + 1) / 2)], v[n] }
  { key = $1 " " $2 " " $3; if (key != seen) { report(); n = 0; seen = key; split(key, last, " ") } v[++n] = $4 }
  END { report() }'
