#!/usr/bin/env bash
# Runs the updater's demo on a private Xvfb display and clicks through it as a user would:
# welcome, the system menu and About box, message of the day, version check, host list,
# download, the update's run, and back on the message page after the confirmed version;
# Back and Cancel then close it.
#   lundarup_xvfb_test.sh LUNDARUP_DEMO OUTPUT_FOLDER
set -euo pipefail
demo=$1 out=$2
mkdir -p "$out"
work=$(mktemp -d)
cleanup() {
  [ -n "${demo_pid:-}" ] && kill "$demo_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
read -r -t 10 number <"$work/display"
export DISPLAY=:$number

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 60 "$demo" >"$out/demo.log" 2>&1 &
demo_pid=$!

# The 460 x 320 client area is centred on the 800 x 600 screen; Next sits at its bottom right.
next() { xdotool mousemove 586 438 click 1; sleep "${1:-1.5}"; }
shot() { import -display "$DISPLAY" -window root "$out/$1.png"; }
sleep 3
shot 1-welcome
# Alt+Space shows the window's menu; its About opens the About box, whose Close ends it.
xdotool mousemove 400 300 click 1 key alt+space
sleep 1.5
shot 0-system-menu
xdotool mousemove 659 426 click 1
sleep 1.5
shot 0-about
xdotool mousemove 399 350 click 1
sleep 1
next 2.5
shot 3-message
next
shot 4-version
next
shot 7-hosts
next 3
shot 3-again # the update ran and confirmed its version: the steps run again
back() { xdotool mousemove 516 438 click 1; sleep 1.5; }
back
shot 1-after-update
back # the welcome page's Cancel closes the window
for _ in $(seq 50); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.2; done
code=0
wait "$demo_pid" || code=$?
demo_pid=
cat "$out/demo.log"
echo "exit code $code"
grep -q "The Game is now at version 2.0." "$out/demo.log"
# It ended by itself (the exit code is the loop's last value), not at the time limit.
[ "$code" -lt 124 ]
