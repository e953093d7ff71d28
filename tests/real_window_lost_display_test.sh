#!/usr/bin/env bash
# Losing the display: the X server goes away under the running program, which must end with
# the runtime's fatal road (exit code -1, that is 255, and the runtime's message on stderr),
# not with Xlib's own line and code 1.
# Usage: real_window_lost_display_test.sh PROGRAM
set -u
program=${1:?usage: real_window_lost_display_test.sh PROGRAM}
source "$(dirname "$0")/support/xvfb.sh"
xvfb_require
xvfb_start
program_start "$program"
sleep 0.5

# The server this test started, and no other.
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
program_wait 10
[ "$exit_code" -eq 255 ] || fail "the program ended with exit code $exit_code, not 255 (-1)"
grep -q "运行时出错!" "$xvfb_work/program.log" || fail "the runtime's message is not on stderr"
grep -q "错误信息：the connection to the X display $DISPLAY is lost" "$xvfb_work/program.log" ||
  fail "the message does not say that the display is lost"
echo "--- program output:"
cat "$xvfb_work/program.log"
echo "PASSED: losing the display ended the program with -1 and the runtime's message"
