#!/bin/sh
# Regenerates every picture in assets/ from the scripts in this folder.
# Deterministic: each script seeds its own random generator. The scripts are
# independent, so they run side by side; any failure fails the whole run.
set -e
cd "$(dirname "$0")"
PY=/usr/bin/python3
pids=""
for script in hand.py glow.py names.py ring.py button.py titlebar.py cursor.py; do
  $PY "$script" &
  pids="$pids $!"
done
status=0
for pid in $pids; do
  wait "$pid" || status=1
done
exit $status
