#!/usr/bin/env bash
# Runs the built program in a real window on a virtual X display: the window must show at
# its size, Shift+Escape must leave it open, Escape must close it, and the program must end
# with exit code 0.
# Usage: real_window_test.sh PROGRAM
set -u
program=${1:?usage: real_window_test.sh PROGRAM}
source "$(dirname "$0")/support/xvfb.sh"
xvfb_require
xvfb_start
program_start "$program"
echo "window $window at $window_x,$window_y, 650x891"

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
program_wait 10
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code"
echo "PASSED: the window showed and Escape closed it with exit code 0"
