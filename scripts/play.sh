#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
  # No screen to open the board on: show what the build can do without one.
  echo "play: no display here, so the board window cannot open; playing a game between computer players instead"
  exec build/bin/zarnith-sim play --games 1 --players 4 --log
fi
exec build/bin/zarnith "$@"
