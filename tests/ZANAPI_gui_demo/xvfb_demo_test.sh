#!/usr/bin/env bash
# Runs gui_demo on a private Xvfb display, captures the real X screen with ImageMagick and
# checks that the window shows exactly the demo's own back buffer.
#   xvfb_demo_test.sh GUI_DEMO OUTPUT_FOLDER
set -euo pipefail
demo=$1 out=$2
mkdir -p "$out"
work=$(mktemp -d)
# True while the process is still a child of this shell: a child already reaped may have
# handed its number to another process (suites side by side reuse numbers within a minute).
own_child() { [ -n "${1:-}" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f2)" = "$$" ]; }
cleanup() {
  own_child "${demo_pid:-}" && kill "$demo_pid" 2>/dev/null || true
  own_child "${xvfb_pid:-}" && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number when it is ready.
mkfifo "$work/display" "$work/to_demo" "$work/from_demo"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
read -r -t 10 number <"$work/display"
export DISPLAY=:$number

# (Under the sanitizers, leaks of the desktop's own libraries are not ours.)
LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 30 "$demo" --script --png "$out/back_buffer.png" --ready \
  <"$work/to_demo" >"$work/from_demo" &
demo_pid=$!
exec 4>"$work/to_demo"
read -r -t 20 word x y w h <"$work/from_demo"
[ "$word" = ready ] || { echo "the demo did not start: $word"; exit 1; }

import -display "$DISPLAY" -window root "$out/screenshot.png"
echo >&4 # the demo closes its window
exec 4>&-
wait "$demo_pid"
demo_pid=

convert "$out/screenshot.png" -crop "${w}x${h}+${x}+${y}" +repage "$out/window.png"
differing=$(compare -metric AE "$out/window.png" "$out/back_buffer.png" null: 2>&1 || true)
echo "window at $x,$y size ${w}x${h}; pixels differing from the back buffer: $differing"
echo "screenshot: $out/screenshot.png"
[ "$differing" = 0 ]
