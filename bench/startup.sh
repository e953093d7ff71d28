#!/usr/bin/env bash
# Measures how long the program takes from launch until its first frame shows, and how much
# memory it holds then, on a virtual X display, beside a bare SDL window of the same size
# presented once (bench/bare_window.cpp), measured by the same method; launches of the two
# take turns, so that whatever else the machine does weighs on both alike. Then the program's
# memory after the longest walk (腊月 · 卅一 · 亥时, picked and cast with xdotool) and the fade.
# Last, the program with SDL's OpenGL framebuffer instead of the software one it chooses.
# On a machine shared with other work, each launch waits (up to 5 s) for a moment when no
# task has been kept waiting for a processor (Linux's pressure figures), so that the figures
# are the programs' own.
# Usage: bench/startup.sh PROGRAM [RUNS] [BARE_WINDOW]
#   (BARE_WINDOW defaults to bench/bare_window in the program's build folder)
set -u

program=${1:?usage: bench/startup.sh PROGRAM [RUNS] [BARE_WINDOW]}
runs=${2:-9}
bare=${3:-$(dirname "$program")/bench/bare_window}
[ -x "$bare" ] || { echo "needs $bare (a build with benchmarks)"; exit 1; }
source "$(dirname "$0")/../tests/support/xvfb.sh"
xvfb_require xev stdbuf
xvfb_start

memory() { awk '/^VmRSS/ {rss = $2} /^VmHWM/ {hwm = $2} END {print rss, hwm}' "/proc/$1/status"; }

# The X server's word that a window was mapped comes through xev, which listens on the root
# window the whole time: nothing polls the server meanwhile (a search with xdotool every few
# milliseconds slows the very start being measured, the bare window's more than half again).
# Both programs map their window as they present their first frame.
coproc XEV { exec stdbuf -oL xev -root -event substructure; }
sleep 0.3
drain() { while read -r -t 0.2 -u "${XEV[0]}" _; do :; done; }
drain
usec() { echo "${EPOCHREALTIME/./}"; }

quiet() {
  [ -r /proc/pressure/cpu ] || return 0
  local _
  for _ in $(seq 50); do
    awk '/^some/ { split($2, a, "="); exit !(a[2] < 1.0) }' /proc/pressure/cpu && return 0
    sleep 0.1
  done
}

# Launches the command; sets program_pid, and shown_ms, the time from launch until its
# window is mapped.
launch() {
  local start line
  quiet
  drain
  start=$(usec)
  "$@" >"$xvfb_work/program.log" 2>&1 &
  program_pid=$!
  shown_ms=""
  while read -r -t 20 -u "${XEV[0]}" line; do
    if [[ $line == MapNotify* ]]; then
      shown_ms=$((($(usec) - start) / 1000))
      break
    fi
  done
  [ -n "$shown_ms" ] || fail "$1 did not show a window"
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
window_of_program
cast_longest_walk
sleep 14  # 55 steps of 200 ms, then the fade of about 1.1 s
read -r rss hwm <<<"$(memory "$program_pid")"
stop
awk -v rss="$rss" -v hwm="$hwm" 'BEGIN { printf "program after the longest walk and the fade: resident %.1f MB (peak %.1f MB)\n", rss / 1024, hwm / 1024 }'

opengl=""
for _ in $(seq "$runs"); do opengl+="$(SDL_FRAMEBUFFER_ACCELERATION=1 measure "$program")"$'\n'; done
report "program, OpenGL:" "$(summary "$opengl")"
kill "$XEV_PID" 2>/dev/null
