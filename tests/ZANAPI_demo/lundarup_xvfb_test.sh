#!/usr/bin/env bash
# Runs the updater's demo on a private Xvfb display and clicks through it as a user would:
# welcome, the system menu and About box, message of the day, version check, host list,
# download (its bar moving), the update's run, back on the message page after the confirmed
# version, the version page saying it is up to date, and Finish, which ends it. Every step
# waits for the windows and buttons it expects, not for a fixed time.
#   lundarup_xvfb_test.sh LUNDARUP_DEMO OUTPUT_FOLDER
set -euo pipefail
demo=$1 out=$2
source "$(dirname "$0")/xvfb_session.sh"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 100 "$demo" >"$out/demo.log" 2>&1 &
demo_pid=$!

expect start "$(page "The Game")" 30
shot 1-welcome
# Alt+Space shows the window's menu; its About opens the About box, whose Close ends it.
xdotool mousemove 400 300 click 1 key alt+space
expect system-menu "$(with_box "The Game" "LundarUpdate - The Game")"
shot 0-system-menu
press 493 326 # About, the fourth of the box's buttons
expect about "About LundarUpdate|$(page "The Game")"
shot 0-about
press 399 350
expect about-closed "$(page "The Game")"
next_when_ready
expect message "$(page "Message of the Day")"
shot 3-message
next_when_ready
expect version "$(page "Fetching Version Information")"
shot 4-version
next_when_ready
expect hosts "$(page "Select Download Location")"
shot 7-hosts
next_when_ready
expect download "$(page "Download Progress")"
shot 8-downloading
# The update of a few megabytes comes at a limited rate: the bar moves meanwhile.
moved=0
for _ in $(seq 100); do
  sleep 0.2
  shot 8-downloading-later
  moved=$(compare -metric AE "$out/8-downloading.png" "$out/8-downloading-later.png" null: 2>&1 || true)
  [ "${moved%% *}" != 0 ] && break
done
echo "pixels changed during the download: $moved"
[ "${moved%% *}" -gt 0 ]
for _ in $(seq 240); do grep -q "The Game is now at version 2.0." "$out/demo.log" && break; sleep 0.25; done
# The update ran and confirmed its version: the steps run again from the message page.
expect again "$(page "Message of the Day")" 30
wait_next_enabled
shot 3-again
press 586 438
expect up-to-date "$(page "Fetching Version Information")"
wait_next_enabled # the product's version is asked again and is current
shot 4-up-to-date
press 586 438 # Finish ends the updater
for _ in $(seq 50); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.2; done
code=0
wait "$demo_pid" || code=$?
demo_pid=
cat "$out/demo.log"
echo "exit code $code"
grep -q "The Game is now at version 2.0." "$out/demo.log"
# It ended by itself (the exit code is the loop's last value), not at the time limit.
[ "$code" -lt 124 ]
