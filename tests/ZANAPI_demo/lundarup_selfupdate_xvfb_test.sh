#!/usr/bin/env bash
# Runs the updater's self-update demo on a private Xvfb display: the updater, one version
# behind, downloads its own update, closes, and the restarter runs the update and starts the
# new updater, which greets again with the same settings, finds itself up to date and the
# game's update; Back and Cancel then end the demo. Every step waits for the windows and
# buttons it expects, not for a fixed time.
#   lundarup_selfupdate_xvfb_test.sh LUNDARUP_DEMO OUTPUT_FOLDER
set -euo pipefail
demo=$1 out=$2
source "$(dirname "$0")/xvfb_session.sh"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 150 "$demo" --self-update -- Debug >"$out/demo.log" 2>&1 &
demo_pid=$!

expect start "$(page "The Game")" 30
shot 1-welcome
next_when_ready
expect message "$(page "Message of the Day")"
shot 3-message
next_when_ready
expect version "$(page "Fetching Version Information")"
wait_next_enabled
shot 4-version
press 586 438
expect hosts "$(page "Select Download Location")"
shot 7-hosts
next_when_ready
# The download ends and the updater closes; the restarter waits for it, runs the update,
# pauses and starts it again.
expect closed-for-restart "" 60
expect restarted "$(page "The Game")" 60
grep -q "LundarUpdate is now at version" "$out/demo.log"
shot 1-restarted
next_when_ready
expect restarted-message "$(page "Message of the Day")"
next_when_ready
expect restarted-version "$(page "Fetching Version Information")"
wait_next_enabled # the new updater is up to date and finds the game's update
shot 4-restarted-version
press 516 438
expect back-on-message "$(page "Message of the Day")"
press 516 438
expect back-on-welcome "$(page "The Game")"
press 516 438 # the welcome page's Cancel ends the demo
for _ in $(seq 100); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.2; done
code=0
wait "$demo_pid" || code=$?
demo_pid=
cat "$out/demo.log"
echo "exit code $code"
grep -q "LundarUpdate is now at version 2.0.0.2." "$out/demo.log"
grep -q "updater versions checked: 2.0.0.1 2.0.0.2$" "$out/demo.log"
[ "$code" -lt 124 ]
