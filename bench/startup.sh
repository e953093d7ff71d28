#!/usr/bin/env bash
# Measures how long the program takes from launch until its window shows, and how much
# memory it holds then, on a virtual X display. Compares SDL's software framebuffer (the
# program's choice) with SDL's OpenGL framebuffer.
# Usage: bench/startup.sh PROGRAM [RUNS]
set -u

program=${1:?usage: bench/startup.sh PROGRAM [RUNS]}
runs=${2:-5}
source "$(dirname "$0")/../tests/support/xvfb.sh"
xvfb_require
xvfb_start

now_ms() { date +%s%3N; }

# One launch: prints "startup_ms rss_kb peak_rss_kb".
measure() {
  local start pid shown rss hwm
  start=$(now_ms)
  "$program" >/dev/null 2>&1 &
  pid=$!
  shown=""
  for _ in $(seq 2000); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then shown=$(now_ms); break; fi
    sleep 0.002
  done
  sleep 1  # settled
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo "$(( ${shown:-0} - start )) $rss $hwm"
}

for mode in 0 1; do
  label=$([ $mode = 0 ] && echo "software framebuffer" || echo "OpenGL framebuffer  ")
  results=""
  for _ in $(seq "$runs"); do
    results+="$(SDL_FRAMEBUFFER_ACCELERATION=$mode measure)"$'\n'
  done
  median=$(echo "$results" | awk 'NF == 3 {print $1}' | sort -n | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}')
  echo "$results" | awk -v label="$label" -v med="$median" 'NF == 3 { rss += $2; hwm += $3; n++ }
    END { printf "%s: window shown after %d ms (median of %d), resident %.1f MB (peak %.1f MB)\n",
            label, med, n, rss / n / 1024, hwm / n / 1024 }'
done
