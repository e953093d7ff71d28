#!/usr/bin/env bash
# Runs the built program in a real window on a virtual X display: the window must show,
# Escape must close it, and the program must end with exit code 0.
# Usage: real_window_test.sh PROGRAM
set -u

program=${1:?usage: real_window_test.sh PROGRAM}
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed"
    exit 0
  fi
done

work=$(mktemp -d /tmp/real_window_test.XXXXXX)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  [ -s "$work/program.log" ] && { echo "--- program output:"; cat "$work/program.log"; }
  exit 1
}

# A free display number.
display=""
for n in $(seq 97 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || fail "no free X display number"

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.05
done
# A patterned desktop, so that the screenshot shows the window's shape.
if command -v display >/dev/null 2>&1 && command -v convert >/dev/null 2>&1; then
  convert -size 1280x1024 pattern:checkerboard -fill '#3070c0' -colorize 50% "$work/desktop.png" 2>/dev/null &&
    timeout 10 display -window root "$work/desktop.png" 2>/dev/null
fi

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "the program's window did not show within 20 s"

geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q "Geometry: 650x891" || fail "the window is not 650x891"

# Let the first frame reach the screen, then keep a screenshot for the record.
sleep 0.5
shot=/tmp/real_window_test_screen.png
command -v import >/dev/null 2>&1 && import -window root "$shot" 2>/dev/null && echo "screenshot: $shot"

# Escape with a modifier leaves the window open; Escape alone closes it.
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --clearmodifiers shift+Escape
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "Shift+Escape ended the program"
xdotool key --clearmodifiers Escape

code=""
for _ in $(seq 200); do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    code=$?
    break
  fi
  sleep 0.05
done
[ -n "$code" ] || fail "the program did not end within 10 s of Escape"
program_pid=""
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "PASSED: the window showed and Escape closed it with exit code 0"
