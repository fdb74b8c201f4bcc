# Sourced by the updater's Xvfb tests once they have set demo and out: a work folder, a
# private Xvfb display (DISPLAY is exported) and the clicks the tests use. A demo started
# into demo_pid is ended with the display when the test exits.
mkdir -p "$out"
work=$(mktemp -d)
# True while the process is still a child of this shell: a child already reaped may have
# handed its number to another process (suites side by side reuse numbers within a minute).
own_child() { [ -n "${1:-}" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f2)" = "$$" ]; }
cleanup() {
  own_child "${demo_pid:-}" && kill "$demo_pid" 2>/dev/null && wait "$demo_pid" 2>/dev/null || true
  own_child "${xvfb_pid:-}" && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number when it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
read -r -t 10 number <"$work/display"
export DISPLAY=:$number

# The 460 x 320 client area is centred on the 800 x 600 screen; Next and Back sit at its
# bottom right.
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1.5}"; }
next() { click 586 438 "${1:-1.5}"; }
back() { click 516 438 "${1:-1.5}"; }
shot() { import -display "$DISPLAY" -window root "$out/$1.png"; }
# Waits up to 30 seconds for the updater's window: on a busy machine the demo's servers and
# the updater take longer to start than the clicks' fixed delays allow.
wait_for_updater() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --class LundarUp >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the updater's window did not show"
  return 1
}

# The titles of the updater's visible windows, sorted: a box's comes before its page's.
titles() { xdotool search --onlyvisible --class LundarUp getwindowname %@ 2>/dev/null | sort | tr '\n' '|' || true; }
page() { echo "LundarUpdate - $1|"; }
with_box() { echo "$2|LundarUpdate - $1|"; }
expect() { # expect STEP TITLES [SECONDS]: waits (20 seconds unless given) for exactly these windows
  local step=$1 want=$2 tenths=$(( ${3:-20} * 10 ))
  for _ in $(seq "$tenths"); do
    [ "$(titles)" = "$want" ] && return 0
    sleep 0.1
  done
  shot "failed-$step"
  echo "$step: expected windows '$want', found '$(titles)'"
  exit 1
}
press() { xdotool mousemove "$1" "$2" click 1; }
# Waits until the page's Next is enabled (its label black, not grey): a page that is still
# asking its server shows before its button can be pressed.
wait_next_enabled() {
  for _ in $(seq 150); do
    import -display "$DISPLAY" -window root "$work/now.png"
    local darkest
    darkest=$(convert "$work/now.png" -crop 50x10+561+433 +repage -colorspace gray -format '%[fx:minima]' info:)
    awk -v d="$darkest" 'BEGIN { exit !(d < 0.2) }' && return 0
    sleep 0.2
  done
  shot failed-next
  echo "Next was not enabled on '$(titles)'"
  exit 1
}
next_when_ready() { wait_next_enabled; press 586 438; }
