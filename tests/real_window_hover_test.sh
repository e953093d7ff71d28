#!/usr/bin/env bash
# The hand follows the real pointer after a count in a real window: pick 正月, 初一 and 子时,
# click the hand, and leave the window while the count walks. When the walk is over the hand
# must be drawn exactly as it was before the pointer ever came near: 90 by 90, not lit.
# Usage: real_window_hover_test.sh PROGRAM
set -u
program=${1:?usage: real_window_hover_test.sh PROGRAM}
source "$(dirname "$0")/lib/xvfb.sh"
xvfb_require import compare
xvfb_start
program_start "$program"
sleep 0.5

# The cast button's square, 130 by 130 at 496, 659 in the window.
button_shot() { import -window root -crop "130x130+$((window_x + 496))+$((window_y + 659))" +repage "$1" 2>/dev/null; }
# The pointer starts in the middle of the screen, over the palm: the hand is at rest.
xdotool mousemove --sync $((window_x + 330)) $((window_y + 520))
sleep 0.2
button_shot "$xvfb_work/at_rest.png" || fail "no screenshot"

row() { echo $(($1 + 25 + 1 + 1 + 11 + 22 * ($2 - 1))); }
click_at 520 583; click_at 520 "$(row 571 1)"   # month: 正月
click_at 520 610; click_at 520 "$(row 598 1)"   # day: 初一
click_at 560 637; click_at 560 "$(row 625 1)"   # period: 子时

# Onto the hand (it grows), click it, and leave the window at once: the walk of three steps
# takes 600 ms, the ring's fade 1.1 s after it.
xdotool mousemove --sync $((window_x + 561)) $((window_y + 724))
sleep 0.3
button_shot "$xvfb_work/lit.png"
xdotool click 1 mousemove --sync 20 20
sleep 2.5
button_shot "$xvfb_work/after.png" || fail "no screenshot"

lit=$(compare -metric AE "$xvfb_work/at_rest.png" "$xvfb_work/lit.png" null: 2>&1)
after=$(compare -metric AE "$xvfb_work/at_rest.png" "$xvfb_work/after.png" null: 2>&1)
echo "pixels changed from rest: under the pointer $lit, after the count $after"
[ "${lit%% *}" -gt 1000 ] 2>/dev/null || fail "the hand did not grow under the pointer ($lit)"
[ "${after%% *}" = 0 ] || fail "after the count the hand is not at rest ($after pixels differ)"

xdotool key --clearmodifiers Escape
program_wait 10
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code"
echo "PASSED: after the count the hand was at rest, as the pointer had left"
