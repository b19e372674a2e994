#!/usr/bin/env bash
# Counts the instructions one computer turn carries out, with valgrind's
# cachegrind. Unlike CPU time, the count does not move with whatever else
# the machine runs, so two builds can be compared on a shared machine. Needs
# valgrind (apt-get install valgrind) and takes some fifty times as long as
# the turn itself: about ten minutes for the long turn.
#   scripts/count-instructions.sh [SIMULATOR [PLAYERS TURN-FILE]]
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/bin/zarnith-sim}
players=${2:-2}
file=${3:-bench/long_turns/seed3_turn198_2p.txt}
if ! command -v valgrind >/dev/null; then
  echo "count-instructions: valgrind is not installed (apt-get install valgrind)" >&2
  exit 1
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file="$out" \
  "$sim" turn --players "$players" --turn-file "$file" --seed 1 >/dev/null 2>&1
awk '/^summary:/ { print $2 " instructions" }' "$out"
