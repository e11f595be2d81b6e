# The part that the frame scripts share, sourced with their arguments: the rounds and the builds to run, the folder to
# work in, a figure out of a line of drive's, and the minimum, median and maximum of a figure over the rounds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-5}
shift $(($# < 1 ? $# : 1))
drives=("$@")
((${#drives[@]})) || drives=("$root/build/release/drive")
for ((build = 0; build < ${#drives[@]}; ++build)); do drives[build]=$(realpath "${drives[build]}"); done
: "${DISPLAY:?run it under xvfb-run, or with DISPLAY set}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -E "s/.* $1=([0-9.]+).*/\1/" <<<"$2"; }
# The rounds' lines that hold PATTERN, and the figure KEY of them, printed under LABEL.
spread() {
  grep -- "$1" "$work/rounds" | sed -E "s/.* $2=([0-9.]+).*/\1/" | sort -g |
    awk -v label="$3" '{ v[NR] = $1 } END { printf "%s min=%s median=%s max=%s\n", label, v[1], v[int((NR + 1) / 2)], v[NR] }'
}
