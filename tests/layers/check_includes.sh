#!/usr/bin/env bash
# Fails when a file in the folders given includes a host backend (host/sdl, host/headless), SDL
# or Xlib. The runtime, the kit and the program know the machine only through host/host.h and
# host/painter.h. The build refuses a backend's headers to them already (none is on their
# include path), but /usr/include always is, so <SDL2/SDL.h> or <X11/Xlib.h> would compile:
# hence this check. A quoted include that climbs out of its folder ("../host/sdl/...") is
# caught too.
# Usage: check_includes.sh FOLDER...
set -u
wrong=$(grep -rnE --include='*.h' --include='*.cpp' \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*/)?(host/(sdl|headless)/|SDL|X11/)' "$@")
if [ -n "$wrong" ]; then
  echo "$wrong"
  echo "$(wc -l <<<"$wrong") includes reach below the host's interfaces (host/host.h, host/painter.h)"
  exit 1
fi
echo "no include reaches below the host's interfaces in $*"
