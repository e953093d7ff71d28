#!/bin/sh
# Regenerates every picture in assets/ from the scripts in this folder.
set -e
cd "$(dirname "$0")"
PY=/usr/bin/python3
$PY rough.py
$PY hand.py
