#!/usr/bin/env bash
# Times the frames of the busiest offline table, six decks, in a real window, beside the bare loop of the same window in
# the same run: after two of the player's turns, 300 frames as the game's loop steps them. For each round: our CPU
# time's and the whole frame's 99th percentile as shares of the bare loop's median frame, the bare loop's own 99th
# percentile as such a share, the pictures decoded in frames, the frames among the slowest that made a picture of the
# window's size, the wall and CPU milliseconds of the frame that built the table, and the load; then the minimum,
# median and maximum of each over the rounds. Several builds given take turns, one round each, so that the load of a
# shared machine falls alike on each; then their figures come build by build.
#
#   scripts/table-frames.sh [ROUNDS] [DRIVE…]
#
# Needs a display: run it under xvfb-run -s '-screen 0 1920x1080x24'. The window is 1280 x 720.
source "$(dirname "$0")/frame-rounds.sh"
cp "$root"/Tests/journeys/browse.steps "$work"/
cat >"$work/table.steps" <<'END'
options --no-server
include browse.steps
tap txt/txt_hall_danji.png
tap button/btn_6fpgj.png
tap 开始游戏
play 2
scenes
stats 300 worst
END

for ((round = 1; round <= rounds; ++round)); do
  for ((build = 0; build < ${#drives[@]}; ++build)); do
    (cd "$work" && "${drives[build]}" --window --size 1280x720 table.steps) >"$work/out" 2>"$work/err" || {
      tail -n 20 "$work/err" >&2
      exit 1
    }
    line=$(grep '^drawn_per_s=' "$work/out")
    made=$(grep '^worst ' "$work/out" | sort -u | grep -cv ' made=0 ' || true)
    built=$(grep -- '-> engine::Scene(GameOffline)' "$work/out")
    awk -v r="$round" -v b="$build" -v cpu="$(field cpu_ms_p99 "$line")" -v frame="$(field frame_ms_p99 "$line")" \
      -v bare="$(field bare_ms_p50 "$line")" -v bare99="$(field bare_ms_p99 "$line")" \
      -v decoded="$(field decoded "$line")" -v made="$made" -v built="$(field ms "$built")" \
      -v builtCpu="$(field cpu_ms "$built")" -v ld="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
        printf "round=%d build=%d cpu_p99_x=%.3f cpu_ms_p99=%.3f frame_p99_x=%.2f bare_p99_x=%.2f bare_ms_p50=%.2f " \
          "decoded=%d made=%d built_ms=%.1f built_cpu_ms=%.1f load=%s\n", r, b, cpu / bare, cpu, frame / bare,
          bare99 / bare, bare, decoded, made, built, builtCpu, ld }' |
      tee -a "$work/rounds"
  done
done

for ((build = 0; build < ${#drives[@]}; ++build)); do
  ((${#drives[@]} == 1)) || echo "build=$build ${drives[build]}"
  for key in cpu_p99_x cpu_ms_p99 frame_p99_x bare_p99_x bare_ms_p50 decoded made built_ms built_cpu_ms load; do
    spread " build=$build " "$key" "$key"
  done
done
