#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [[ -x build/bin/zarnith ]]; then
  exec build/bin/zarnith "$@"
fi
# The window is not built yet: play one game between computer players.
echo "zarnith: the board window is not part of this build yet; playing a game between computer players instead"
exec build/bin/zarnith-sim play --games 1 --players 4 --log
