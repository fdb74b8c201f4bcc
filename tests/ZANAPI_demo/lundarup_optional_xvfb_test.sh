#!/usr/bin/env bash
# Runs the updater's demo with an optional update on a private Xvfb display, twice, as a
# user would. First: the proxy page set to the demo's tinyproxy, the message of the day,
# the optional-update page, the update's details, the web-site host's page, then Back to
# the loopback mirror, whose download runs the update through the proxy. Second: the
# web-site host's "Launch Browser", which hands its address to the stand-in browser.
#   lundarup_optional_xvfb_test.sh LUNDARUP_DEMO OUTPUT_FOLDER
set -euo pipefail
demo=$1 out=$2
source "$(dirname "$0")/xvfb_session.sh"

start() {
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 100 "$demo" --optional >"$out/$1.log" 2>&1 &
  demo_pid=$!
  wait_for_updater
  sleep 1.5
}
finish() {
  for _ in $(seq 50); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.2; done
  code=0
  wait "$demo_pid" || code=$?
  demo_pid=
  cat "$out/$1.log"
  echo "exit code $code"
  [ "$code" -lt 124 ] # it ended by itself, not at the time limit
}

start demo-proxy
port=$(sed -n 's/^proxy 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$out/demo-proxy.log")
[ -n "$port" ]
click 418 438 # Configure Proxy...
click 319 348 0.5 # Use Proxy
click 480 372 0.3
xdotool type --delay 30 127.0.0.1
click 480 398 0.3
xdotool type --delay 30 "$port"
sleep 0.5
shot 2-proxy
next # OK, back to the welcome page
next 2.5
shot 3-message
next
shot 4-version
next
shot 5-optional
click 465 398 2 # View Update Details...
shot 6-details
next
shot 7-hosts
next
shot 9-web-site
click 473 438 # its Back: its buttons keep their own widths
click 410 283 0.5 # the loopback mirror
next 2
for _ in $(seq 160); do grep -q "The Game is now at version 2.0." "$out/demo-proxy.log" && break; sleep 0.25; done
sleep 2.5
shot 3-again # the update ran through the proxy and confirmed its version
back
back # the welcome page's Cancel closes the window
finish demo-proxy
grep -q "The Game is now at version 2.0." "$out/demo-proxy.log"
for path in /motd/game/motd.txt /files/TheGame20.txt /files/TheGame20.exe; do
  grep -q "through the proxy: GET http://127.0.0.1:[0-9]*$path " "$out/demo-proxy.log"
done

start demo-browser
next 2.5
next
next
next # the optional update: on to the hosts, the web-site host chosen before
next
click 566 438 3 # Launch Browser
finish demo-browser
grep -q "^browser stand-in opened: http://127.0.0.1:[0-9]*/site/index.html (1 argument(s))$" "$out/demo-browser.log"
