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
  expect start "$(page "The Game")" 30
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
press 418 438 # Configure Proxy...
expect proxy "$(page "Proxy Configuration")"
press 319 348 # Use Proxy
press 480 372
xdotool type --delay 30 127.0.0.1
press 480 398
xdotool type --delay 30 "$port"
shot 2-proxy
press 586 438 # OK, back to the welcome page
expect proxy-set "$(page "The Game")"
next_when_ready
expect message "$(page "Message of the Day")"
shot 3-message
next_when_ready
expect version "$(page "Fetching Version Information")"
shot 4-version
next_when_ready
expect optional "Optional Update Detected|"
shot 5-optional
press 465 398 # View Update Details...
expect details "Update Details|"
shot 6-details
next_when_ready
expect hosts "$(page "Select Download Location")"
shot 7-hosts
next_when_ready
expect web-site "$(page "Web Site Location")"
shot 9-web-site
press 473 438 # its Back: its buttons keep their own widths
expect hosts-again "$(page "Select Download Location")"
press 410 283 # the loopback mirror
next_when_ready
for _ in $(seq 240); do grep -q "The Game is now at version 2.0." "$out/demo-proxy.log" && break; sleep 0.25; done
# The update ran through the proxy and confirmed its version.
expect again "$(page "Message of the Day")" 30
wait_next_enabled
shot 3-again
press 516 438
expect back-on-welcome "$(page "The Game")"
press 516 438 # the welcome page's Cancel closes the window
finish demo-proxy
grep -q "The Game is now at version 2.0." "$out/demo-proxy.log"
for path in /motd/game/motd.txt /files/TheGame20.txt /files/TheGame20.exe; do
  grep -q "through the proxy: GET http://127.0.0.1:[0-9]*$path " "$out/demo-proxy.log"
done

start demo-browser
next_when_ready
expect browser-message "$(page "Message of the Day")"
next_when_ready
expect browser-version "$(page "Fetching Version Information")"
next_when_ready
expect browser-optional "Optional Update Detected|"
next_when_ready # the optional update: on to the hosts, the web-site host chosen before
expect browser-hosts "$(page "Select Download Location")"
next_when_ready
expect browser-web-site "$(page "Web Site Location")"
press 566 438 # Launch Browser
drive=$(sed -n 's/^demo C: drive \([^ ]*\).*/\1/p' "$out/demo-browser.log")
for _ in $(seq 100); do grep -qs "^browser stand-in opened" "$drive/Browser/opened.txt" && break; sleep 0.2; done
finish demo-browser
grep -q "^browser stand-in opened: http://127.0.0.1:[0-9]*/site/index.html (1 argument(s))$" "$out/demo-browser.log"
