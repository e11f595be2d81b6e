#!/usr/bin/env bash
# Walks at random over the hall's screens for so many minutes of wall time and prints, after each stretch of the
# walk, the resident memory of the game then and what the texture cache's pictures take of it, and of those the
# pictures that no screen shows: a line `walk t_s= rss_mb= peak_rss_mb= pictures_mb= unshown_mb=` each time, then one
# line over the whole walk and one over all but its first minutes (`after_s=`), each with the minimum, median and
# maximum.
#
#   scripts/memory-walk.sh [MINUTES] [SEED] [DRIVE]
#
# A guest logs in first; then `monkey 300` and `stats 10` come in turn until the time is up. Run it with `nice` on a
# shared machine, and without a display: the figures are those of drawing off screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-30}
seed=${2:-1}
drive=${3:-$root/build/release/drive}
settled_s=${SETTLED_S:-180}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/Tests/journeys/login.steps "$root"/Tests/journeys/signin_close.steps "$work"/
printf 'include login.steps\nstats 10\n' >"$work/start.steps"

start=$(date +%s)
coproc walk { cd "$work" && unset DISPLAY && exec "$drive" --seed "$seed" 2>"$work/drive.log"; }
echo "include start.steps" >&"${walk[1]}"
samples=()
while IFS= read -r line <&"${walk[0]}"; do
  [[ $line == drawn_per_s=* ]] || continue
  now=$(($(date +%s) - start))
  rss=$(sed -E 's/.* rss_mb=([0-9]+).*/\1/' <<<"$line")
  peak=$(sed -E 's/.* peak_rss_mb=([0-9]+).*/\1/' <<<"$line")
  pictures=$(sed -E 's/.* pictures_mb=([0-9]+).*/\1/' <<<"$line")
  unshown=$(sed -nE 's/.* unshown_pictures_mb=([0-9]+).*/\1/p' <<<"$line")
  echo "walk t_s=$now rss_mb=$rss peak_rss_mb=$peak pictures_mb=$pictures unshown_mb=$unshown"
  samples+=("$now $rss")
  if ((now >= minutes * 60)); then break; fi
  printf 'monkey 300\nstats 10\n' >&"${walk[1]}"
done
exec {walk[1]}>&-
wait "$walk_PID" || { echo "drive failed:" >&2; tail -n 20 "$work/drive.log" >&2; exit 1; }

summary() {
  sort -n | awk -v label="$1" '{ v[NR] = $1 } END {
    if (NR == 0) { print label " samples=0"; exit }
    printf "%s samples=%d min_mb=%d median_mb=%d max_mb=%d\n", label, NR, v[1], v[int((NR + 1) / 2)], v[NR] }'
}
printf '%s\n' "${samples[@]}" | awk '{ print $2 }' | summary "all"
printf '%s\n' "${samples[@]}" | awk -v s="$settled_s" '$1 >= s { print $2 }' | summary "after_s=$settled_s"
