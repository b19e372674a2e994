#!/usr/bin/env bash
# A short tournament through scripts/tournament.sh: one seat of each level
# (and a second Normal) at one table. The levels must come out in order:
# Hard wins more than either Normal seat, and each Normal seat more than Easy.
# usage: levels_ordered.sh PATH/TO/zarnith-sim
set -euo pipefail
sim=$(realpath "${1:?usage: levels_ordered.sh PATH/TO/zarnith-sim}")
cd "$(dirname "$0")/../.."
out=$(mktemp)
trap 'rm -f "$out"' EXIT
scripts/tournament.sh --games 400 --players 4 --levels hard,normal,normal,easy --seed 7000 \
  --shards 4 --sim "$sim" --out "$out"
python3 - "$out" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
s = d["summary"]
hard, normal_a, normal_b, easy = s["wins"]
assert s["games"] == 400 and s["finished"] == 400, s
assert d["levels"] == ["hard", "normal", "normal", "easy"], d["levels"]
assert hard > max(normal_a, normal_b) and min(normal_a, normal_b) > easy, s["wins"]
print("levels ordered: Hard", hard, "> Normal", normal_a, "and", normal_b, "> Easy", easy)
PY
