#!/usr/bin/env bash
# A whole cast in a real window, as a person makes it: pick 二月, 初三 and 卯时 in the lists,
# click the hand, watch the walk, and see 大安 marked with its name while the ring fades in.
# It is cast twice: on a plain desktop, then on one that composites (xcompmgr over a blue
# desktop), where the lists and the hand take their clicks through the window's input shape.
# Usage: real_window_cast_test.sh PROGRAM [SCREENSHOT.png]
# The screenshot, when asked for, is of the cast on the compositing desktop.
set -u
program=${1:?usage: real_window_cast_test.sh PROGRAM [SCREENSHOT.png]}
source "$(dirname "$0")/support/xvfb.sh"
xvfb_require import
xvfb_start

# Each list opens under its box in rows of 22 pixels; row k's middle is 11 + 22 (k - 1) below
# the list's top edge, one pixel under the box.
row() { echo $(($1 + 25 + 1 + 1 + 11 + 22 * ($2 - 1))); }

# Casts on the desktop as it is; $1 names the desktop, $2 is a screenshot to keep (or empty).
cast() {
  program_start "$program"
  sleep 0.5
  click_at 520 583; click_at 520 "$(row 571 2)"   # month: 二月
  click_at 520 610; click_at 520 "$(row 598 3)"   # day: 初三
  click_at 560 637; click_at 560 "$(row 625 4)"   # period: 卯时 05:00-07:00
  click_at 561 724                                # the hand

  # 9 steps of at least 200 ms, then the fade's 1.1 s.
  sleep 4
  [ -n "$2" ] && window_shot "$2"

  read -r r g b <<<"$(screen_rgb 257 427)"   # the middle of palace 1's box
  echo "$1, palace 1: $r $g $b"
  [ "$b" -gt 150 ] && [ "$b" -gt "$r" ] || fail "$1: palace 1 (大安) does not show the blue mark"
  local red=0 x
  for x in 270 290 310 330 350 370 390; do
    read -r r g b <<<"$(screen_rgb $x 595)"
    [ "$r" -gt 150 ] && [ "$r" -gt $((g + 60)) ] && red=1
  done
  [ "$red" = 1 ] || fail "$1: the outcome box does not show the red name"

  xdotool key --clearmodifiers Escape
  program_wait 10
  [ "$exit_code" -eq 0 ] || fail "$1: the program ended with exit code $exit_code"
}

if command -v xcompmgr >/dev/null 2>&1 && command -v hsetroot >/dev/null 2>&1; then
  cast "plain desktop" ""
  compositor_start
  desktop_colour '#3a6ea5'
  cast "compositing desktop" "${2:-}"
  echo "PASSED: on a plain and on a compositing desktop the cast walked to 大安, marked it and showed its name"
else
  [ "${CI:-}" = "true" ] && fail "xcompmgr or hsetroot is not installed, and under CI a test may not skip a part"
  cast "plain desktop" "${2:-}"
  echo "PASSED: the cast walked to 大安, marked it and showed its name"
  echo "SKIPPED: the cast on a compositing desktop (xcompmgr or hsetroot is not installed)"
fi
