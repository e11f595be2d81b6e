#!/usr/bin/env bash
# Starts the game where it cannot run: each attempt must end at once with one clear line and a non-zero exit, not a
# crash. It brings an X server of its own, on whichever display is free, so that only what is taken away is missing.
set -uo pipefail
gouji=${1:?usage: start-failures.sh PATH-OF-GOUJI [PATH-OF-FIRST-FRAME]}
watcher=${2:-$(dirname "$gouji")/first-frame}
work=$(mktemp -d)
first= server=
trap 'kill $first $server 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work LC_ALL=C.UTF-8
failed=0

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in {1..100}; do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")

# expect NAME WORDS -- COMMAND...: the command fails with a single line that holds WORDS.
expect() {
  local name=$1 words=$2
  shift 3
  local output status
  output=$(timeout 60 "$@" 2>&1)
  status=$?
  if ((status == 0 || status >= 124)) || [[ $(printf '%s\n' "$output" | wc -l) -ne 1 || $output != *"$words"* ]]; then
    printf 'FAIL %s: exit %d, said:\n%s\n' "$name" "$status" "$output"
    failed=1
  else
    printf 'ok   %s: %s\n' "$name" "$output"
  fi
}

mkdir -p "$work/font"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/font/fonts.conf"

expect "no display" "no display" -- env -u DISPLAY -u WAYLAND_DISPLAY "$gouji" --data "$work/a"
expect "no GL" "OpenGL ES 2 is not available" -- env __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json \
  LIBGL_DRIVERS_PATH=/nonexistent "$gouji" --data "$work/b"
expect "no font" "is not installed" -- env FONTCONFIG_FILE="$work/font/fonts.conf" "$gouji" --data "$work/c"
# The font is opened once the first frame, which has no text, has been shown: without it the splash is still shown
# first.
if FONTCONFIG_FILE="$work/font/fonts.conf" timeout 60 "$watcher" "$gouji" --data "$work/f" --size 800x480 2>/dev/null |
  grep -q '^first_frame_ms='; then
  echo "ok   the first frame is shown before the font is opened"
else
  echo "FAIL no first frame was shown before the font was found missing"
  failed=1
fi
expect "unwritable data folder" "cannot write to the data folder" -- "$gouji" --data /proc/gouji-data

# The libraries loaded after the game's, as the OpenGL driver is when the window opens, do not search the game's
# hundred libraries first: the scope that every one of them searches, which begins with the program, holds none of the
# game's. That the window's library was loaded shows that some came after the game's.
LD_DEBUG=scopes LD_DEBUG_OUTPUT="$work/scopes" __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json \
  LIBGL_DRIVERS_PATH=/nonexistent "$gouji" --data "$work/e" >/dev/null 2>&1
first_scope=$(cat "$work"/scopes.* | grep -E "scope [0-9]+: ([^ ]*/)?$(basename "$gouji") " || true)
if [[ -z $first_scope ]] || ! grep -q 'object=.*libEGL' "$work"/scopes.* || grep -q libgouji <<<"$first_scope"; then
  echo "FAIL the libraries loaded after the game's search it first"
  failed=1
else
  echo "ok   the libraries loaded after the game's do not search it first"
fi

"$gouji" --data "$work/d" --no-server &
first=$!
timeout 60 xdotool search --sync --onlyvisible --pid $first >/dev/null
expect "second instance" "already running" -- "$gouji" --data "$work/d" --no-server
kill -TERM $first
wait $first || { echo "FAIL the first instance did not close cleanly"; failed=1; }

exit $failed
