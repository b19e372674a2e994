#!/usr/bin/env bash
# Builds the fuzz targets with clang, replays each target's corpus, then
# fuzzes each target for a while. Fails on any crash, leak or sanitizer report.
#
#   fuzz/run.sh [SECONDS]      fuzz each target SECONDS (default 60); 0 only replays
#   fuzz/run.sh --seed-corpus  writes the turn-file corpus again from real games
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZARNITH_FUZZ_BUILD:-$root/build-fuzz}
jobs=${ZARNITH_FUZZ_JOBS:-2}

# target name -> corpus folder
targets=(turn_file_fuzz:turn_file settings_fuzz:settings)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DZARNITH_ENGINE_ONLY=ON -DZARNITH_WERROR=ON \
  -DZARNITH_BENCH=OFF -DZARNITH_FUZZ=ON >/dev/null

if [[ ${1:-} == --seed-corpus ]]; then
  ninja -C "$build" -j "$jobs" make_turn_file_corpus
  rm -f "$root"/fuzz/corpus/turn_file/*.txt
  "$build/bin/make_turn_file_corpus" "$root/fuzz/corpus/turn_file"
  ls -l "$root/fuzz/corpus/turn_file"
  exit 0
fi

seconds=${1:-60}
names=()
for t in "${targets[@]}"; do names+=("${t%%:*}"); done
ninja -C "$build" -j "$jobs" "${names[@]}"

status=0
for t in "${targets[@]}"; do
  name=${t%%:*}
  corpus=$root/fuzz/corpus/${t#*:}
  work=$build/fuzz-work/$name
  artifacts=$build/fuzz-artifacts/$name/
  mkdir -p "$work" "$artifacts"

  echo "== $name: replaying $(ls "$corpus" | wc -l) corpus files"
  if ! "$build/bin/$name" -runs=0 "$corpus"; then
    echo "== $name: FAILED on its corpus"
    status=1
    continue
  fi
  ((seconds > 0)) || continue

  # New inputs go to a scratch folder, so the committed corpus stays small.
  echo "== $name: fuzzing for $seconds s"
  if ! "$build/bin/$name" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$work" "$corpus"; then
    echo "== $name: FAILED; the input is in $artifacts"
    status=1
  fi
done
exit $status
