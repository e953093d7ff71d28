# Shared by the real-window tests and the benchmark scripts: a virtual X display, the program
# in it, and clean-up. Source it, then call xvfb_start and program_start PROGRAM.

xvfb_work=$(mktemp -d /tmp/xlr_window_test.XXXXXX)
xvfb_pid=""
program_pid=""
compositor_pid=""
xvfb_cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$xvfb_work"
}
trap xvfb_cleanup EXIT

fail() {
  echo "FAILED: $*"
  [ -s "$xvfb_work/program.log" ] && { echo "--- program output:"; cat "$xvfb_work/program.log"; }
  exit 1
}

# A test that cannot run says so with exit code 77, which ctest shows as skipped. Under CI
# (CI=true) the tools are installed, so a missing one is a broken set-up: a failure.
xvfb_require() {
  local tool
  for tool in Xvfb xdotool "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      [ "${CI:-}" = "true" ] && fail "$tool is not installed, and under CI a test may not skip"
      echo "SKIPPED: $tool is not installed"
      exit 77
    fi
  done
}

# Starts Xvfb on a free display (-wr: a white desktop, so that the window's shape shows).
xvfb_start() {
  local n display=""
  for n in $(seq 97 160); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
  [ -n "$display" ] || fail "no free X display number"
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -wr >"$xvfb_work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$xvfb_work/xvfb.log")"
    sleep 0.05
  done
  fail "Xvfb did not start within 5 s"
}

# Starts a compositing manager (xcompmgr) on the display and waits until it owns the screen:
# from then on windows are drawn off-screen and blended onto the desktop.
compositor_start() {
  xcompmgr >"$xvfb_work/xcompmgr.log" 2>&1 &
  compositor_pid=$!
  for _ in $(seq 100); do
    # The window that holds the screen's compositing selection bears the manager's name.
    xwininfo -root -children 2>/dev/null | grep -q '"xcompmgr"' && return 0
    kill -0 "$compositor_pid" 2>/dev/null || fail "xcompmgr did not start: $(cat "$xvfb_work/xcompmgr.log")"
    sleep 0.05
  done
  fail "xcompmgr did not take the screen within 5 s"
}

# Paints the desktop in one colour (#rrggbb) and waits until the screen shows it. With a
# compositor, start that first: xcompmgr shows a colour set before it started as white, and
# may miss one set while it is still starting, so the colour is set again until it shows.
desktop_colour() {
  local want shown="" try
  want="$((16#${1:1:2})) $((16#${1:3:2})) $((16#${1:5:2}))"
  for try in $(seq 10); do
    hsetroot -solid "$1" >/dev/null 2>&1 || fail "hsetroot could not paint the desktop $1"
    for _ in 1 2 3 4 5; do
      shown=$(root_rgb 0 0)
      [ "$shown" = "$want" ] && return 0
      sleep 0.05
    done
  done
  fail "the desktop shows $shown, not $want"
}

# Finds the window of the program running as program_pid (waiting for it up to 20 s) and
# sets window, window_x, window_y.
window_of_program() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "the program's window did not show within 20 s"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_x=$X
  window_y=$Y
}

# Starts the program (with the arguments after it; its output goes to program.log in
# $xvfb_work) and sets program_pid, window, window_x, window_y.
program_start() {
  "$@" >"$xvfb_work/program.log" 2>&1 &
  program_pid=$!
  window_of_program
  [ "$WIDTH" = 650 ] && [ "$HEIGHT" = 891 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 650x891"
}

# Casts the longest count as a user would: the last item of each list picked with End and
# Enter (腊月, 卅一, 亥时), then a click on the hand: 12 + 31 + 12 = 55 steps of 200 ms.
cast_longest_walk() {
  sleep 0.5
  xdotool windowfocus --sync "$window" 2>/dev/null
  local list
  for list in "520 583" "520 610" "560 637"; do  # month, day, period
    click_at $list
    xdotool key --clearmodifiers End Return
    sleep 0.15
  done
  click_at 561 724
}

# Paints the desktop in the colour (#rrggbb), parks the pointer in its corner, starts the
# program over it, and keeps in $xvfb_work the window's area of the screen before the window
# came (desktop.png) and once it shows (shown.png). Fails unless the window has the depth
# given, said why in the last argument.
# Usage: program_start_over_desktop PROGRAM COLOUR DEPTH WHY
program_start_over_desktop() {
  local depth
  desktop_colour "$2"
  xdotool mousemove --sync 0 0
  import -window root "$xvfb_work/desktop_full.png" 2>/dev/null || fail "no screenshot"
  program_start "$1"
  depth=$(xwininfo -id "$window" | sed -n 's/ *Depth: *//p')
  [ "$depth" = "$3" ] || fail "the window has depth $depth, not $4"
  sleep 0.5
  convert "$xvfb_work/desktop_full.png" -crop "650x891+$window_x+$window_y" +repage "$xvfb_work/desktop.png"
  window_shot "$xvfb_work/shown.png"
}

# Comparing screenshots: the picture $1 kept only where the mask $2 is white, into $3; and
# how many pixels of two pictures differ.
masked() { convert "$1" "$2" -compose multiply -composite "$3"; }
differ() { compare -metric AE "$@" null: 2>&1 | sed 's/ .*//'; }

# Clicks at a point of the window, as a person would.
click_at() {
  xdotool mousemove --sync $((window_x + $1)) $((window_y + $2)) click 1
  sleep 0.15
}

# Keeps the window's area of the screen as it is now (PNG).
window_shot() {
  import -window root -crop "650x891+$window_x+$window_y" +repage "$1" 2>/dev/null || fail "no screenshot"
}

# Prints "R G B" of a screen pixel (grey ones too, which ImageMagick names gray(N)).
root_rgb() {
  import -window root -crop 1x1+$1+$2 -depth 8 txt:- 2>/dev/null |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}

# Prints "R G B" of a window pixel as it is on the screen.
screen_rgb() { root_rgb $((window_x + $1)) $((window_y + $2)); }

# Waits for the program to end; sets exit_code, or fails after the seconds given.
program_wait() {
  local _
  for _ in $(seq $(($1 * 20))); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      exit_code=$?
      program_pid=""
      return 0
    fi
    sleep 0.05
  done
  fail "the program did not end within $1 s"
}
