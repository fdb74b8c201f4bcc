#!/usr/bin/env bash
# Runs the updater's demo on a private Xvfb display and clicks through it as a user would:
# welcome, the system menu and About box, message of the day, version check, host list,
# download (its bar moving), the update's run, back on the message page after the confirmed
# version, the version page saying it is up to date, and Finish, which ends it.
#   lundarup_xvfb_test.sh LUNDARUP_DEMO OUTPUT_FOLDER
set -euo pipefail
demo=$1 out=$2
source "$(dirname "$0")/xvfb_session.sh"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 100 "$demo" >"$out/demo.log" 2>&1 &
demo_pid=$!

wait_for_updater
sleep 1.5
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
next 2
shot 8-downloading
sleep 2
shot 8-downloading-later
# The update of a few megabytes comes at a limited rate: the bar has moved meanwhile.
moved=$(compare -metric AE "$out/8-downloading.png" "$out/8-downloading-later.png" null: 2>&1 || true)
echo "pixels changed during the download: $moved"
[ "${moved%% *}" -gt 0 ]
for _ in $(seq 160); do grep -q "The Game is now at version 2.0." "$out/demo.log" && break; sleep 0.25; done
sleep 2.5
shot 3-again # the update ran and confirmed its version: the steps run again
next 2.5
shot 4-up-to-date # the product's version is asked again and is current
next # Finish ends the updater
for _ in $(seq 50); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.2; done
code=0
wait "$demo_pid" || code=$?
demo_pid=
cat "$out/demo.log"
echo "exit code $code"
grep -q "The Game is now at version 2.0." "$out/demo.log"
# It ended by itself (the exit code is the loop's last value), not at the time limit.
[ "$code" -lt 124 ]
