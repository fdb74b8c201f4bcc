#!/usr/bin/env bash
# Runs the updater's self-update demo on a private Xvfb display: the updater, one version
# behind, downloads its own update, closes, and the restarter runs the update and starts the
# new updater, which greets again with the same settings, finds itself up to date and the
# game's update; Back and Cancel then end the demo.
#   lundarup_selfupdate_xvfb_test.sh LUNDARUP_DEMO OUTPUT_FOLDER
set -euo pipefail
demo=$1 out=$2
source "$(dirname "$0")/xvfb_session.sh"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 80 "$demo" --self-update -- Debug >"$out/demo.log" 2>&1 &
demo_pid=$!

wait_for_updater
sleep 1.5
shot 1-welcome
next 2.5
shot 3-message
next
shot 4-version
next
shot 7-hosts
next 2
shot 8-closed-for-restart
# The updater closes; the restarter waits for it, runs the update, pauses and starts it again.
for _ in $(seq 60); do grep -q "LundarUpdate is now at version" "$out/demo.log" && break; sleep 0.25; done
sleep 4
shot 1-restarted
next 2.5
next
shot 4-restarted-version # the new updater is up to date and finds the game's update
back
back
back # the welcome page's Cancel ends the demo
for _ in $(seq 50); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.2; done
code=0
wait "$demo_pid" || code=$?
demo_pid=
cat "$out/demo.log"
echo "exit code $code"
grep -q "LundarUpdate is now at version 2.0.0.2." "$out/demo.log"
grep -q "updater versions checked: 2.0.0.1 2.0.0.2$" "$out/demo.log"
[ "$code" -lt 124 ]
