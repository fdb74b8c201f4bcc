#!/usr/bin/env bash
# Opens the window menu and closes it with Escape, then clicks each of the updater's boxes once on a private Xvfb display and then presses a key
# for the page below: the box must close at the first click and the key must reach the page
# without a click on it. The boxes: the proxy page's refusal, the download page's "no web
# page" notice and its question to abandon the download (answered No, then Yes). Escape is
# the page's Back, so each key shows where it went: back to the welcome page, the question,
# the version page. Every step waits for the windows it expects, not for a fixed time.
#   lundarup_boxes_xvfb_test.sh LUNDARUP_DEMO OUTPUT_FOLDER
set -euo pipefail
demo=$1 out=$2
source "$(dirname "$0")/xvfb_session.sh"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 100 "$demo" >"$out/demo.log" 2>&1 &
demo_pid=$!

expect start "$(page "The Game")"
# The window menu (Alt+Space): a box of its items centred on the page and on the screen;
# Escape closes it and leaves the page as it was.
xdotool key alt+space
expect window-menu "$(with_box "The Game" "LundarUpdate - The Game")"
shot 0-window-menu
box_and_page=$(for id in $(xdotool search --onlyvisible --class LundarUp); do
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$HEIGHT $X $Y $WIDTH"
done | sort -n | tr '\n' ' ')
read -r bh bx by bw ph px py pw <<<"$box_and_page"
centre_gap=$(( (bx + bw / 2) - (px + pw / 2) ))
if [ "${centre_gap#-}" -gt 2 ] || [ "$bx" -lt 0 ] || [ "$by" -lt 0 ] || [ $((bx + bw)) -gt 800 ] ||
  [ $((by + bh)) -gt 600 ] || [ "$by" -lt "$py" ] || [ $((by + bh)) -gt $((py + ph)) ]; then
  echo "window menu at $bx,$by ${bw}x$bh, not centred over the page at $px,$py ${pw}x$ph"
  exit 1
fi
xdotool key Escape
expect window-menu-closed "$(page "The Game")"

press 418 438 # Configure Proxy...
expect proxy "$(page "Proxy Configuration")"
press 319 348 # Use Proxy
press 480 372
xdotool type --delay 30 127.0.0.1
press 480 398
xdotool type --delay 30 99999
press 586 438 # OK: the port is out of range
expect refused "$(with_box "Proxy Configuration" "LundarUpdate - Proxy Configuration")"
shot 1-refused
press 399 323 # the box's OK, once
expect refused-closed "$(page "Proxy Configuration")"
xdotool key Escape
expect escape-after-refusal "$(page "The Game")"

next_when_ready
expect message "$(page "Message of the Day")"
next_when_ready
expect version "$(page "Fetching Version Information")"
next_when_ready
expect hosts "$(page "Select Download Location")"
next_when_ready # the HTTP host: its download takes some fifteen seconds
expect download "$(page "Download Progress")"
press 465 188 # Visit HTTP: the host has no web page
expect no-page "$(with_box "Download Progress" "Error")"
shot 2-no-page
press 399 316
expect no-page-closed "$(page "Download Progress")"
xdotool key Escape # Back while the download runs: the question
expect question "$(with_box "Download Progress" "Confirm Action")"
shot 3-question
press 444 316 # No: the download goes on
expect question-no "$(page "Download Progress")"
xdotool key Escape
expect question-again "$(with_box "Download Progress" "Confirm Action")"
press 354 316 # Yes: back to the hosts
expect question-yes "$(page "Select Download Location")"
xdotool key Escape
expect escape-on-hosts "$(page "Fetching Version Information")"
shot 4-version
echo "every box closed at its first click, and the keys after it reached the page"
