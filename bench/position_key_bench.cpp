// What every searched position pays before it is expanded: its key, and the
// look-up in the seen table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "ai/search.h"
#include "ai/seen_states.h"
#include "kept_turn.h"
#include "large_pages.h"

namespace zarnith {
namespace {

// The key of the long turn's position: a big discard pile and fifteen
// constructs, the richest keys the game makes. After the first call the
// position is found at once, so this is the key alone.
void BM_StateSeenLongTurnKey(benchmark::State& state) {
  KeptTurn p("long_turns/seed3_turn198_2p.txt", 2, 1);
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(state_seen(p.g, p.player.book(), p.g.current_player));
  }
}
BENCHMARK(BM_StateSeenLongTurnKey);

// New positions into a table that grows to the argument's size, then as
// many found again: the memory the table walks through is what costs.
void BM_SeenStatesFillAndFind(benchmark::State& state) {
  const auto count = static_cast<std::uint64_t>(state.range(0));
  SeenStates seen(bench_memory());
  auto fingerprint = [](std::uint64_t i) {
    FingerprintBuilder key;
    for (int k = 0; k < 4; ++k) key.add(static_cast<std::int16_t>(i >> (16 * k)));
    return key.finish();
  };
  for (auto _ : state) {
    seen.clear();
    for (std::uint64_t i = 0; i < count; ++i)
      benchmark::DoNotOptimize(seen.check_and_insert(fingerprint(i)));
    for (std::uint64_t i = 0; i < count; ++i)
      benchmark::DoNotOptimize(seen.check_and_insert(fingerprint(i)));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count * 2));
  state.counters["table_mb"] = static_cast<double>(seen.memory()) / (1 << 20);
}
BENCHMARK(BM_SeenStatesFillAndFind)
    ->Arg(1 << 16)
    ->Arg(1 << 20)
    ->Arg(6000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarnith
