#!/usr/bin/env bash
# Compares the search benchmarks of another commit with the working tree's,
# on this machine, in one run: it builds zarnith-bench at BASE_REF (in a
# temporary git worktree, through ccache) and in the working tree's build
# folder, then runs every benchmark of both side by side, each repetition
# taking the two in turn (the other first every other time), so that the
# machine's swings from minute to minute fall on both alike. It prints each
# benchmark's median CPU time on both and their ratio, working tree over
# base: 1.00 is as fast, above 1.05 more than 5 % slower.
#   scripts/bench-compare.sh BASE_REF [--reps N] [--filter REGEX] [--min-time SECONDS]
#                            [--cpu CORE] [--build DIR]
# --reps: repetitions of each side (default 5); --filter: the benchmarks
# (default the search's steps: BM_Search and BM_LevelStep); --min-time: how
# long Google Benchmark runs one (default 0.5); --cpu: the core both run on
# (default 0); --build: the working tree's build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() {
  sed -n '10,11p' "$0" | sed 's/^# *//' >&2
  exit 2
}

[[ $# -ge 1 ]] || usage
base_ref=$1
shift
reps=5
filter='BM_Search|BM_LevelStep'
min_time=0.5
cpu=0
build=build
while [[ $# -gt 0 ]]; do
  case $1 in
    --reps) reps=$2; shift 2 ;;
    --filter) filter=$2; shift 2 ;;
    --min-time) min_time=$2; shift 2 ;;
    --cpu) cpu=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) usage ;;
  esac
done
[[ $reps =~ ^[1-9][0-9]*$ ]] || { echo "bench-compare: --reps takes a whole number" >&2; exit 2; }
[[ $cpu =~ ^[0-9]+$ ]] || { echo "bench-compare: --cpu takes a core's number" >&2; exit 2; }
base_commit=$(git rev-parse --verify --quiet "$base_ref^{commit}") ||
  { echo "bench-compare: $base_ref names no commit" >&2; exit 2; }
for tool in jq taskset ccache; do
  command -v "$tool" >/dev/null || { echo "bench-compare: $tool is not installed" >&2; exit 1; }
done

configure() {  # source folder, build folder
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  nice cmake --build "$2" --target zarnith-bench -j2 >/dev/null
  [[ -x $2/bin/zarnith-bench ]] ||
    { echo "bench-compare: $2 built no zarnith-bench (is Google Benchmark installed?)" >&2; exit 1; }
}

# The base's worktree lies in the build folder, under the folder ccache
# takes paths relative to, so that the base's objects come from the cache.
mkdir -p "$build"
scratch=$(mktemp -d "$root/$build/bench-compare.XXXXXX")
results=$scratch/results.txt
cleanup() {
  git -C "$root" worktree remove --force "$scratch/base" >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
git worktree add --detach --quiet "$scratch/base" "$base_commit"

echo "building $base_ref ($(git rev-parse --short "$base_commit")) and the working tree ..." >&2
configure "$scratch/base" "$scratch/base/build"
configure "$root" "$root/$build"
base_bin=$scratch/base/build/bin/zarnith-bench
work_bin=$root/$build/bin/zarnith-bench

# The benchmarks both builds have.
mapfile -t names < <(comm -12 <("$base_bin" --benchmark_list_tests --benchmark_filter="$filter" |
                                  sort) \
                              <("$work_bin" --benchmark_list_tests --benchmark_filter="$filter" |
                                  sort))
[[ ${#names[@]} -gt 0 ]] || { echo "bench-compare: no benchmark matches $filter in both" >&2; exit 1; }

# One run of one benchmark: its CPU time per iteration, in nanoseconds.
run_one() {  # binary, name
  local json
  json=$(nice -n 10 taskset -c "$cpu" "$1" --benchmark_filter="^$2\$" \
    --benchmark_min_time="$min_time" --benchmark_format=json 2>/dev/null)
  jq -r '.benchmarks[] | select(.run_type == "iteration") |
         .cpu_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])' <<<"$json" | head -1
}

: >"$results"
for ((rep = 1; rep <= reps; rep++)); do
  echo "repetition $rep of $reps ..." >&2
  for name in "${names[@]}"; do
    if ((rep % 2 == 1)); then order=(base work); else order=(work base); fi
    for side in "${order[@]}"; do
      if [[ $side == base ]]; then bin=$base_bin; else bin=$work_bin; fi
      time=$(run_one "$bin" "$name")
      [[ -n $time ]] || { echo "bench-compare: $name did not run on the $side side" >&2; exit 1; }
      echo "$name $side $time" >>"$results"
    done
  done
done

# Per benchmark: the median CPU time of each side, and the ratio of the
# medians with the range of the ratios repetition by repetition (the two runs
# of one repetition come one after the other).
awk '
  { t[$1, $2, ++n[$1, $2]] = $3; names[$1] = 1 }
  function median(a, k,   i, j, v, m) {
    for (i = 1; i <= k; i++) v[i] = a[i]
    for (i = 2; i <= k; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { m = v[j]; v[j] = v[j - 1]; v[j - 1] = m }
    return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
  }
  END {
    printf "%-34s %12s %12s %7s  %s\n", "benchmark", "base (ms)", "working (ms)", "ratio", "range by repetition"
    for (name in names) {
      k = n[name, "base"]
      lo = 1e300; hi = 0
      for (i = 1; i <= k; i++) {
        b[i] = t[name, "base", i]; w[i] = t[name, "work", i]
        r = w[i] / b[i]; if (r < lo) lo = r; if (r > hi) hi = r
      }
      mb = median(b, k); mw = median(w, k)
      printf "%-34s %12.6g %12.6g %7.3f  %.3f-%.3f%s\n", name, mb / 1e6, mw / 1e6, mw / mb, lo, hi,
             (mw / mb > 1.05 ? "  slower" : "") | "sort"
    }
  }' "$results"
