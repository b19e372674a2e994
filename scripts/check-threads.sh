#!/usr/bin/env bash
# Runs the window tests that drive computer turns on a thread of their own
# (thinking, hints, whole games) under ThreadSanitizer, offscreen. Slow (about
# twenty minutes on two cores), so it is run by hand, not in CI.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=(thinking_test learn_test play_test)
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARNITH_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" >/dev/null
cmake --build build-tsan --parallel "$(nproc)" --target "${tests[@]}"

export QT_QPA_PLATFORM=offscreen
# The checker slows the search tenfold: give each test function an hour.
export QTEST_FUNCTION_TIMEOUT=3600000
export TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/threads/qt.supp"
for t in "${tests[@]}"; do
  echo "=== $t"
  "build-tsan/bin/$t"
done
echo "no data race found"
