#!/usr/bin/env bash
# Plays GAMES seeded games (default 2000) between computer players with every
# invariant checked after every action, under AddressSanitizer and
# UndefinedBehaviorSanitizer, split across 2, 3 and 4 players. The seeds are
# fixed, so a failure named here replays with the command it prints.
set -euo pipefail
cd "$(dirname "$0")/.."

games=${1:-2000}
if ! [[ "$games" =~ ^[0-9]+$ ]] || ((games < 3)); then
  echo "usage: scripts/check-games.sh [GAMES]   (GAMES: 3 or more, default 2000)" >&2
  exit 2
fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARNITH_ENGINE_ONLY=ON \
  -DZARNITH_SANITIZE=ON -DZARNITH_WERROR=ON -DZARNITH_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)" --target zarnith-sim
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sim=build-asan/bin/zarnith-sim
failed=0
for players in 2 3 4; do
  # An even share each; the four-player run takes what is left over.
  count=$((games / 3))
  ((players == 4)) && count=$((games - 2 * (games / 3)))
  seed=$((players * 1000000))
  echo "=== $count checked games, $players players, seeds $seed to $((seed + count - 1))"
  status=0
  "$sim" play --check --games "$count" --players "$players" --seed "$seed" --jobs "$(nproc)" \
    >"build-asan/check-games-$players.txt" || status=$?
  if ((status != 0)); then
    failed=1
    echo "FAILED ($players players, exit code $status); see build-asan/check-games-$players.txt" >&2
    report="build-asan/check-games-$players.txt"
    if ! grep -E "unfinished|check failed" "$report" >&2; then
      # A sanitizer stopped the run: the games are reported in order, and
      # with two threads the failing game is one of the next two.
      done_games=$(grep -c "^game " "$report" || true)
      next=$((seed + done_games))
      echo "the run stopped after $done_games games: the failing game has seed $next or $((next + 1))" >&2
    fi
    echo "replay one game: $sim play --check --log --players $players --seed <seed>" >&2
  fi
done
((failed == 0)) || exit 1
echo "=== $games checked games: all passed"
