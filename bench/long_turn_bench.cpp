// A whole computer turn that searches for a long time: turn 198 of the
// two-seat game `zarnith-sim play --players 2 --seed 3 --honor 2000` plays,
// 42 computer steps and 49 million positions, as
//   zarnith-sim turn --players 2 --turn-file long_turns/seed3_turn198_2p.txt --seed 1
// plays it. Its largest step alone keeps six million positions in the seen
// table, which is what sets the search's peak memory.
//
// Kept out of bench/positions/: `zarnith-sim bench` steps through every file
// there, and its output is pinned.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>

#include "engine/turn.h"
#include "kept_turn.h"

namespace zarnith {
namespace {

double peak_memory_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // reported in KiB
}

void BM_LongTurn(benchmark::State& state) {
  KeptTurn p("long_turns/seed3_turn198_2p.txt", 2, 1);
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  std::uint64_t nodes = 0;
  std::uint64_t largest_step = 0;
  std::size_t largest_seen = 0;
  int searched_steps = 0;
  p.g.on_computer_step = [&](double, std::uint64_t step_nodes) {
    nodes += step_nodes;
    if (step_nodes > 0) ++searched_steps;
    largest_step = std::max(largest_step, step_nodes);
    largest_seen = std::max(largest_seen, p.player.book().seen.size());
  };
  for (auto _ : state) {
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
    start_turn(p.g);
  }
  if (p.g.action_mode != ActionMode::waiting) state.SkipWithError("the turn did not end");
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["searched_steps"] =
      benchmark::Counter(searched_steps, benchmark::Counter::kAvgIterations);
  state.counters["largest_step_nodes"] = static_cast<double>(largest_step);
  state.counters["largest_seen_positions"] = static_cast<double>(largest_seen);
  // The whole program's peak: run this benchmark alone for the turn's own.
  state.counters["peak_rss_mb"] = peak_memory_mb();
}
BENCHMARK(BM_LongTurn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zarnith
