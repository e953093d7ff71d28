#!/bin/sh
# Regenerates every picture in assets/ from the scripts in this folder.
# Deterministic: each script seeds its own random generator.
set -e
cd "$(dirname "$0")"
PY=/usr/bin/python3
for script in hand.py glow.py names.py ring.py button.py titlebar.py cursor.py; do
  $PY "$script"
done
