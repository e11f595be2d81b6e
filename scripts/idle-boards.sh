#!/usr/bin/env bash
# What the side games' boards and the screens that cover the hall cost while the player only looks at them, in a real
# window: each opened from the hall and left for a few seconds and a second of the real loop, then drive's `idle` over
# so many seconds, which prints the process's CPU time in cores, the frames drawn and the wakes a second, and those of
# the bare loop of the same window measured right after it. The builds given take turns, a screen at a time, so that
# the load of a shared machine falls alike on each; at the end, for each build and screen, the minimum, median and
# maximum of each figure over the rounds.
#
#   scripts/idle-boards.sh [ROUNDS] [SECONDS] [DRIVE…]
#
# Needs a display: run it under xvfb-run -s '-screen 0 1920x1080x24'. The window is 1280 x 720 unless SIZE says
# otherwise. BOARDS names the screens to measure: the boards dozez rozaze guess (the default), the covering screens
# shop welfare family ranks compete agreement games, and privacy (the first screen) and mail, under which something
# still moves; `covering` stands for all of the last nine; hall (its loops and its carousel) and waiting (the online
# table before the hand, its nameplates' sparkles). With PICTURES=FRAMES, drive's `pictures` then steps so many
# frames on the same screen, and the round also tells the frames drawn, how many distinct pictures they showed, and
# how many showed the same picture as the frame drawn before.
# Measure un-niced.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
seconds=${2:-8}
shift $(($# < 2 ? $# : 2))
drives=("$@")
((${#drives[@]})) || drives=("$root/build/release/drive")
for ((build = 0; build < ${#drives[@]}; ++build)); do drives[build]=$(realpath "${drives[build]}"); done
size=${SIZE:-1280x720}
pictures=${PICTURES:-0}
covering="shop welfare family ranks compete agreement games privacy mail"
read -r -a boards <<<"${BOARDS:-dozez rozaze guess}"
((${#boards[@]} != 1)) || [[ ${boards[0]} != covering ]] || read -r -a boards <<<"$covering"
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
cat >"$work/shop.steps" <<'END'
include login.steps
tap 商城
see 游戏豆：
END
cat >"$work/welfare.steps" <<'END'
include login.steps
tap 福利
see 免费领豆
END
cat >"$work/family.steps" <<'END'
include login.steps
tap 家族
see 我的家族
END
cat >"$work/ranks.steps" <<'END'
include login.steps
tap 排行
see 积分榜展示够级所有玩家积分等级，每日零点刷新。
END
cat >"$work/compete.steps" <<'END'
include login.steps
tap txt/txt_hall_match.png
see button/btn_apply_compete.png
END
cat >"$work/agreement.steps" <<'END'
include login.steps
tap bg/bg_icon_help.png
tap 关于&反馈
tap 沐禾游戏用户服务协议
see 您正在使用随游戏一起运行的本地服务器，本页是它的示例协议。
END
cat >"$work/games.steps" <<'END'
options --set attached_game_level=0
include login.steps
tap anim/gj_gdfl/entry.png
tap anim/gj_zcj/entry.png
see 点我开始
END
cat >"$work/privacy.steps" <<'END'
see 同 意
END
cat >"$work/mail.steps" <<'END'
include login.steps
tap bg/bg_icon_mail.png
see 邮  件
END
cat >"$work/hall.steps" <<'END'
include login.steps
END
cat >"$work/waiting.steps" <<'END'
include login.steps
tap button/btn_quick.png
see 电脑5
END
for board in "${boards[@]}"; do
  [[ -f $work/$board.steps ]] || {
    echo "no board $board" >&2
    exit 2
  }
  # A second of the real loop first, left out: the window prepares its ways of drawing in the first frames of it that
  # draw nothing, once after it opens, which the scripted steps before do not give it.
  printf 'wait 5\nidle 1\nidle %s\n' "$seconds" >>"$work/$board.steps"
  ((pictures == 0)) || echo "pictures $pictures" >>"$work/$board.steps"
done

for ((round = 1; round <= rounds; ++round)); do
  for board in "${boards[@]}"; do
    for ((build = 0; build < ${#drives[@]}; ++build)); do
      (cd "$work" && "${drives[build]}" --window --size "$size" "$board.steps") >"$work/out" 2>"$work/err" || {
        tail -n 20 "$work/err" >&2
        exit 1
      }
      line=$(grep '^idle ' "$work/out" | tail -n 1)
      # The pictures that the drawn frames showed: how many, how many of them differ, and how many were the same as
      # the one drawn before, a frame that need not have been drawn.
      ((pictures == 0)) || line+=$(awk '/^picture frame=/ { ++drawn; seen[$3]; if ($3 == last) ++repeated; last = $3 }
        END { printf " drawn=%d distinct=%d repeated=%d", drawn, length(seen), repeated }' "$work/out")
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
    else if (pair[1] ~ /^(core|bare_core|drawn_per_s|wakes_per_s|drawn|distinct|repeated)$/) print build, board, pair[1], pair[2]
  }
}' "$work/rounds" | sort -k1,1n -k2,2 -k3,3 -k4,4g | awk '
  function report() { if (n) printf "build=%s %s %s min=%s median=%s max=%s\n", last[1], last[2], last[3], v[1], v[int((n + 1) / 2)], v[n] }
  { key = $1 " " $2 " " $3; if (key != seen) { report(); n = 0; seen = key; split(key, last, " ") } v[++n] = $4 }
  END { report() }'
