#!/usr/bin/env bash
# The pause and the longest walk in a real window, on a virtual X display:
#  1. pause_bench: the SDL host's pause against a spin on the same clock, side by side;
#  2. walk_bench: the program, with the longest count (腊月 · 卅一 · 亥时, 55 steps, at least
#     11.000 s) picked and cast with xdotool as a user would, once with the host's own wait
#     and once with a wait that spins; how long each walk takes over its 11.000 s floor, and
#     the CPU it uses as a share of one core.
# Run it on a quiet machine: other work delays every wake-up, and a spin's too.
# Usage: bench/walk.sh [BUILD_DIR] [RUNS]   (default build/release, 3 walks of each kind)
set -u
build=${1:-build/release}
runs=${2:-3}
for file in "$build/bench/pause_bench" "$build/bench/walk_bench"; do
  [ -x "$file" ] || { echo "needs $file (a release build with benchmarks)"; exit 1; }
done
source "$(dirname "$0")/../tests/support/xvfb.sh"
xvfb_require
xvfb_start

echo "== pauses of a 55-step walk (150 ms and 50 ms), three rounds"
"$build/bench/pause_bench" 3

# One walk: prints "WALL_US CPU_US", or nothing when it did not finish.
walk_once() {
  program_start "$build/bench/walk_bench" "$@"
  cast_longest_walk
  local _
  for _ in $(seq 300); do
    grep -q '^walk ' "$xvfb_work/program.log" && break
    sleep 0.1
  done
  sed -n 's/^walk //p' "$xvfb_work/program.log" | head -n 1
  xdotool key --clearmodifiers Escape
  program_wait 10
}

for mode in "" --spin; do
  label=$([ -z "$mode" ] && echo "the host's wait" || echo "a spinning wait")
  results=""
  for _ in $(seq "$runs"); do
    results+="$(walk_once $mode)"$'\n'
  done
  echo "$results" | awk -v label="$label" 'NF == 2 {
      over = ($1 - 11000000) / 1000; cpu += $2; wall += $1; n++; list = list sprintf(" %+.1f", over)
    }
    END {
      if (n == 0) { print label ": no walk finished"; exit }
      printf "55-step walk, %s: over the 11.000 s floor by%s ms; CPU %.2f %% of a core\n",
             label, list, 100 * cpu / wall
    }'
done
