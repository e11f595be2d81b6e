#!/usr/bin/env bash
# Times the frames of the Dou Di Zhu table in a real window, on the way in, at its deal and at its play, beside the bare
# loop of the same window in the same run. For each round and phase: our CPU time's and the whole frame's 99th
# percentile as shares of the bare loop's median frame, and the bare loop's own 99th percentile as such a share, the
# most CPU time of a frame that drew nothing as such a share, the pictures decoded in frames, the most draw calls of a
# frame, and the load; then the minimum, median and maximum of each over the rounds. Several builds given take turns,
# one round each, so that the load of a shared machine falls alike on each; then their figures come build by build.
#
#   scripts/ddz-frames.sh [ROUNDS] [DRIVE…]
#
# Needs a display: run it under xvfb-run -s '-screen 0 1920x1080x24'. The window is 1280 x 720. The list of the
# competitions is read for half a second before one is tapped, and the application for a second before its tap, as a
# player reads them, their frames drawn as a player's window draws them. The way in
# is timed from that tap, its first frame the first after it, over 3 seconds of the waiting screen, while the table's
# pictures are read ahead behind it. The deal is timed from before the table comes forward until the bidding; the play,
# from the player's first bid for 15 seconds, in which the computers play and the player's turns run out.
source "$(dirname "$0")/frame-rounds.sh"
cp "$root"/Tests/journeys/login.steps "$root"/Tests/journeys/signin_close.steps "$work"/
cat >"$work/ddz.steps" <<'END'
include login.steps
tap txt/txt_hall_match.png
tap 斗地主
stats 30
tap 斗地主免费赛
stats 60
tap txt/txt_now_free.png
stats 180 on
stats 600
tap ddz/txt/txt_opt_bujiao.png
stats 900
END

for ((round = 1; round <= rounds; ++round)); do
  for ((build = 0; build < ${#drives[@]}; ++build)); do
    (cd "$work" && "${drives[build]}" --window --size 1280x720 ddz.steps) >"$work/out" 2>"$work/err" || {
      tail -n 20 "$work/err" >&2
      exit 1
    }
    phases=(list application way_in deal play)
    phase=0
    while IFS= read -r line; do
      [[ $line == drawn_per_s=* ]] || continue
      bare=$(field bare_ms_p50 "$line")
      awk -v r="$round" -v b="$build" -v p="${phases[phase]}" -v cpu="$(field cpu_ms_p99 "$line")" \
        -v frame="$(field frame_ms_p99 "$line")" -v bare="$bare" -v bare99="$(field bare_ms_p99 "$line")" \
        -v undrawn="$(field undrawn_cpu_ms_max "$line")" -v decoded="$(field decoded "$line")" \
        -v calls="$(field draw_calls "$line")" -v ld="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
          printf "round=%d build=%d phase=%s cpu_p99_x=%.3f frame_p99_x=%.2f bare_p99_x=%.2f undrawn_cpu_x=%.3f " \
            "bare_ms_p50=%.2f decoded=%d draw_calls=%d load=%s\n", r, b, p, cpu / bare, frame / bare, bare99 / bare,
            undrawn / bare, bare, decoded, calls, ld }' |
        tee -a "$work/rounds"
      phase=$((phase + 1))
    done <"$work/out"
  done
done

for ((build = 0; build < ${#drives[@]}; ++build)); do
  ((${#drives[@]} == 1)) || echo "build=$build ${drives[build]}"
  label=
  ((${#drives[@]} == 1)) || label="build=$build "
  for phase in way_in deal play; do
    for key in cpu_p99_x frame_p99_x bare_p99_x undrawn_cpu_x decoded draw_calls load; do
      spread " build=$build phase=$phase " "$key" "$label$phase $key"
    done
  done
done
