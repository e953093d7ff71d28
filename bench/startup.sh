#!/usr/bin/env bash
# Measures how long the program takes from launch until its first frame shows, and how much
# memory it holds then, on a virtual X display, beside a bare SDL window of the same size
# presented once (bench/bare_window.cpp), measured by the same method; launches of the two
# take turns, so that whatever else the machine does weighs on both alike. Then the program's
# memory after the longest walk (腊月 · 卅一 · 亥时, picked and cast with xdotool) and the fade.
# Last, the program with SDL's OpenGL framebuffer instead of the software one it chooses.
# Usage: bench/startup.sh PROGRAM [RUNS] [BARE_WINDOW]
#   (BARE_WINDOW defaults to bench/bare_window in the program's build folder)
set -u

program=${1:?usage: bench/startup.sh PROGRAM [RUNS] [BARE_WINDOW]}
runs=${2:-9}
bare=${3:-$(dirname "$program")/bench/bare_window}
[ -x "$bare" ] || { echo "needs $bare (a build with benchmarks)"; exit 1; }
source "$(dirname "$0")/../tests/lib/xvfb.sh"
xvfb_require
xvfb_start

now_ms() { date +%s%3N; }
memory() { awk '/^VmRSS/ {rss = $2} /^VmHWM/ {hwm = $2} END {print rss, hwm}' "/proc/$1/status"; }

# Launches the command; sets program_pid and window, and shown_ms, the time from launch until
# its window is on the screen (the first frame is presented as the window is shown).
launch() {
  local start
  start=$(now_ms)
  "$@" >"$xvfb_work/program.log" 2>&1 &
  program_pid=$!
  window=""
  for _ in $(seq 2000); do
    window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.002
  done
  [ -n "$window" ] || fail "$1 did not show a window"
  shown_ms=$(($(now_ms) - start))
}

stop() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
}

# One launch: prints "shown_ms rss_kb peak_kb", memory once it has settled.
measure() {
  launch "$@"
  sleep 1
  echo "$shown_ms $(memory "$program_pid")"
  stop
}

# Of lines "ms rss peak": "median_ms runs mean_rss_kb mean_peak_kb".
summary() {
  local median
  median=$(awk 'NF == 3 {print $1}' <<<"$1" | sort -n | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}')
  awk -v med="$median" 'NF == 3 { rss += $2; hwm += $3; n++ } END { print med, n, rss / n, hwm / n }' <<<"$1"
}
report() {  # label, summary
  awk -v label="$1" '{ printf "%-24s first frame after %4d ms (median of %d), resident %.1f MB (peak %.1f MB)\n",
                        label, $1, $2, $3 / 1024, $4 / 1024 }' <<<"$2"
}

program_runs="" bare_runs=""
for _ in $(seq "$runs"); do
  program_runs+="$(SDL_FRAMEBUFFER_ACCELERATION=0 measure "$program")"$'\n'
  bare_runs+="$(measure "$bare")"$'\n'
done
program_summary=$(summary "$program_runs")
bare_summary=$(summary "$bare_runs")
report "program:" "$program_summary"
report "bare SDL window:" "$bare_summary"
echo "$program_summary $bare_summary" |
  awk '{ printf "ratios, program / bare window: time to the first frame %.2f, resident memory %.2f\n", $1 / $5, $3 / $7 }'

# The longest walk and the fade, as a user casts it; memory once the ring has faded in.
launch "$program"
eval "$(xdotool getwindowgeometry --shell "$window")"
window_x=$X
window_y=$Y
sleep 0.5
xdotool windowfocus --sync "$window" 2>/dev/null
for list in "520 583" "520 610" "560 637"; do  # month, day, period: the last item of each
  click_at $list
  xdotool key --clearmodifiers End Return
  sleep 0.15
done
click_at 561 724  # the hand: 55 steps of 200 ms, then the fade of about 1.1 s
sleep 14
read -r rss hwm <<<"$(memory "$program_pid")"
stop
awk -v rss="$rss" -v hwm="$hwm" 'BEGIN { printf "program after the longest walk and the fade: resident %.1f MB (peak %.1f MB)\n", rss / 1024, hwm / 1024 }'

opengl=""
for _ in $(seq "$runs"); do opengl+="$(SDL_FRAMEBUFFER_ACCELERATION=1 measure "$program")"$'\n'; done
report "program, OpenGL:" "$(summary "$opengl")"
