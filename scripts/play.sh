#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The same build as scripts/test.sh, so that either after the other builds
# only what changed.
scripts/build.sh build -DZARNITH_WERROR=ON
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
  # No screen to open the board on: say how to get one, first and last, and
  # in between show briefly what the build can do without one.
  how="play: no display here, so the board window cannot open. Run scripts/play.sh from a \
desktop session, or point DISPLAY at an X server (for example: DISPLAY=:0 scripts/play.sh)."
  echo "$how"
  echo "play: meanwhile, one game between four computer players (zarnith-sim play --log shows every move):"
  build/bin/zarnith-sim play --games 1 --players 4
  echo "$how"
  exit 0
fi
exec build/bin/zarnith "$@"
