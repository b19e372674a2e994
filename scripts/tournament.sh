#!/usr/bin/env bash
# Plays a tournament between computer levels as independent shards of seeds,
# with GNU parallel on this machine's cores (or on other machines, given
# --sshloginfile), merges the shards into one document and prints each
# seat's win rate with its 95 % interval.
#
#   scripts/tournament.sh --games 4000 --players 4 --levels hard,normal,normal,normal
#   scripts/tournament.sh --shard 7 [the same options]   # one shard's JSON, for job arrays
#   scripts/tournament.sh --report FILE                  # the win rates of a merged document
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat >&2 <<'TEXT'
usage: scripts/tournament.sh [--games N] [--players P] [--levels L0,L1,...] [--honor H]
                             [--seed S] [--shards K] [--out FILE] [--sim PATH]
                             [--sshloginfile FILE]
       scripts/tournament.sh --shard I [the options above but --out and --sshloginfile]
       scripts/tournament.sh --report FILE

  Game i of the tournament uses seed S + i (default S 1). Shard I plays games
  I*N/K to (I+1)*N/K - 1, so K shards cover the N games exactly once.
  --out FILE          the merged document (default tournament.json)
  --sim PATH          the simulator (default build/bin/zarnith-sim, relative to the
                      repository, as it is copied to the other machines)
  --sshloginfile FILE GNU parallel's list of machines; ':' stands for this one
TEXT
  exit 2
}

games=1000 players=4 levels="" honor="" seed=1 shards="" out=tournament.json
sim=build/bin/zarnith-sim sshloginfile="" shard="" report=""
while (($# > 0)); do
  case $1 in
    --games) games=${2:?}; shift 2 ;;
    --players) players=${2:?}; shift 2 ;;
    --levels) levels=${2:?}; shift 2 ;;
    --honor) honor=${2:?}; shift 2 ;;
    --seed) seed=${2:?}; shift 2 ;;
    --shards) shards=${2:?}; shift 2 ;;
    --out) out=${2:?}; shift 2 ;;
    --sim) sim=${2:?}; shift 2 ;;
    --sshloginfile) sshloginfile=${2:?}; shift 2 ;;
    --shard) shard=${2:?}; shift 2 ;;
    --report) report=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done
whole='^[0-9]+$'
[[ $games =~ $whole && $games -ge 1 && $seed =~ $whole ]] || usage
[[ -z $shards || ($shards =~ $whole && $shards -ge 1) ]] || usage

# Each seat's share of the wins (a tie shares the win) with its Wilson score
# interval at 95 %, over the games that finished.
win_rates() {
  python3 - "$1" <<'PY'
import json, math, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
s = d["summary"]
n = s["finished"]
levels = d.get("levels", ["normal"] * d["players"])
print(f"{s['games']} games, {n} finished, {d['players']} players, honor {d['honor']}")
z = 1.96
for seat, name in enumerate(d["names"]):
    wins = s["wins"][seat]
    if n == 0:
        print(f"{name} ({levels[seat]}): no finished game")
        continue
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    print(f"{name} ({levels[seat]}): {wins:g} wins, {100 * p:.1f} % "
          f"[{100 * (centre - half):.1f}, {100 * (centre + half):.1f}]")
PY
}

if [[ -n $report ]]; then
  win_rates "$report"
  exit 0
fi

[[ -n $shards ]] || shards=$(((games + 999) / 1000))
((shards <= games)) || shards=$games
play=("$sim" play --json --players "$players")
[[ -z $levels ]] || play+=(--levels "$levels")
[[ -z $honor ]] || play+=(--honor "$honor")

# The games of shard I: from I*N/K up to (I+1)*N/K, so the shards differ by
# at most one game and cover every game once.
play_shard() {
  local i=$1
  local first=$((i * games / shards)) next=$(((i + 1) * games / shards))
  "${play[@]}" --seed $((seed + first)) --games $((next - first))
}

if [[ -n $shard ]]; then
  [[ $shard =~ $whole && $shard -lt $shards ]] || usage
  status=0
  play_shard "$shard" || status=$?
  # Exit code 1 only says that a game did not finish; the document still
  # holds every game and merge reports it.
  ((status <= 1)) || exit "$status"
  exit 0
fi

[[ -x $sim ]] || { echo "tournament: no simulator at $sim (build it with scripts/build.sh)" >&2; exit 2; }
command -v parallel >/dev/null || { echo "tournament: GNU parallel is missing (scripts/setup.sh installs it)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

options=(--games "$games" --players "$players" --seed "$seed" --shards "$shards" --sim "$sim")
[[ -z $levels ]] || options+=(--levels "$levels")
[[ -z $honor ]] || options+=(--honor "$honor")
runner=(parallel --results "$work/" --joblog "$work/jobs")
[[ -t 2 ]] && runner+=(--bar)
if [[ -n $sshloginfile ]]; then
  # The other machines get the script and the simulator at the same paths
  # under their home folder, and send each shard's document back.
  runner+=(--sshloginfile "$sshloginfile" --basefile scripts/tournament.sh --basefile "$sim")
fi
echo "tournament: $games games in $shards shards" >&2
"${runner[@]}" scripts/tournament.sh --shard {} "${options[@]}" ::: $(seq 0 $((shards - 1))) ||
  { echo "tournament: a shard failed; see its error above" >&2; exit 1; }
"$sim" merge "$work"/1/*/stdout >"$out" || [[ $? == 1 ]]
win_rates "$out"
echo "tournament: the merged document is in $out" >&2
