#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The same build as scripts/play.sh, so that either after the other builds
# only what changed.
scripts/build.sh build -DZARNITH_WERROR=ON
cd build
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" || status=$?
# ctest names a skipped test but not its reason, which the test itself gives
# on the line after its "Skipped": say it here.
awk '/^\[ RUN +\] / { name = $NF }
     skipped { print "test: " name " was skipped: " $0; skipped = 0 }
     /: Skipped$/ { skipped = 1 }' Testing/Temporary/LastTest.log 2>/dev/null | sort -u || true
exit "$status"
