// Whole games between four computer players: how long a game takes, and how
// long each computer step (one search) takes over many seeded games.
//
// ZARNITH_BENCH_GAMES sets how many games the step-latency run plays (50
// unless told); ZARNITH_SLOWEST_STEP names a file that receives the turn
// file of the slowest step found, to keep as a fixed position.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ai/search.h"
#include "engine/deal.h"
#include "engine/headless_board.h"
#include "engine/turn.h"
#include "large_pages.h"
#include "sim/summary.h"
#include "state/game.h"
#include "state/turn_file.h"

namespace zarnith {
namespace {

constexpr int kTurnLimit = 1000;

struct AiGame {
  HeadlessBoard board;
  SearchPlayer normal{bench_memory()};
  Game g;

  explicit AiGame(std::uint64_t seed) : g(board, seed) {
    board.current_settings.number_of_players = std::to_string(4);
    g.human_seat = kNoSeat;
    seat_computer_players(g, normal);
  }

  // From the deal to the winners; false for a game stopped at the turn
  // limit. Such games exist: with 16 Honor left, any Honor taken would bring
  // the pool to the end-game rule and every seat's score down with it, so no
  // computer seat takes any.
  bool play() {
    new_game(g, g.board.settings());
    start_turn(g);
    for (int turn = 0; g.action_mode != ActionMode::review; ++turn) {
      if (turn == kTurnLimit) return false;
      continue_clicked(g);
    }
    return true;
  }
};

double peak_memory_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // reported in KiB
}

void BM_AiOnlyGame(benchmark::State& state) {
  std::uint64_t seed = 1;
  std::uint64_t nodes = 0;
  int stalled = 0;
  for (auto _ : state) {
    AiGame game(seed++);
    if (!game.play()) ++stalled;
    nodes += game.normal.positions_searched();
  }
  state.counters["stalled_games"] = stalled;
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["peak_rss_mb"] = peak_memory_mb();
}
BENCHMARK(BM_AiOnlyGame)->Unit(benchmark::kMillisecond);

int games_to_play() {
  const char* text = std::getenv("ZARNITH_BENCH_GAMES");
  const int n = text != nullptr ? std::atoi(text) : 50;
  return n > 0 ? n : 50;
}

// The share `q` of the sorted values, as the simulator reports it; 0 for none.
double percentile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  return q == 0.5 ? sim::median(sorted) : sim::nearest_rank(sorted, q);
}

// Each computer step timed on its own; the figures are in milliseconds.
void BM_StepLatency(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  std::vector<double> steps;
  std::vector<double> searches;  // the steps that were not a forced action
  std::uint64_t nodes = 0;
  int stalled = 0;
  double slowest = -1;
  std::string slowest_file;
  const char* keep = std::getenv("ZARNITH_SLOWEST_STEP");
  for (auto _ : state) {
    steps.clear();
    searches.clear();
    for (int seed = 1; seed <= games; ++seed) {
      AiGame game(static_cast<std::uint64_t>(seed));
      game.g.on_computer_step = [&](double seconds, std::uint64_t searched) {
        steps.push_back(seconds * 1000);
        if (searched > 0) searches.push_back(seconds * 1000);
        nodes += searched;
        if (seconds * 1000 > slowest) {
          slowest = seconds * 1000;
          // The search has put everything back: this is the position it
          // started from.
          if (keep != nullptr) slowest_file = turn_file_text(game.g);
        }
      };
      if (!game.play()) ++stalled;
    }
  }
  std::sort(steps.begin(), steps.end());
  std::sort(searches.begin(), searches.end());
  state.counters["steps"] = static_cast<double>(steps.size());
  state.counters["stalled_games"] = stalled;
  state.counters["median_ms"] = percentile(steps, 0.5);
  state.counters["p99_ms"] = percentile(steps, 0.99);
  state.counters["max_ms"] = steps.empty() ? 0 : steps.back();
  state.counters["searched_median_ms"] = percentile(searches, 0.5);
  state.counters["searched_p99_ms"] = percentile(searches, 0.99);
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["peak_rss_mb"] = peak_memory_mb();
  if (keep != nullptr && !slowest_file.empty()) {
    std::ofstream(keep, std::ios::binary) << slowest_file;
  }
}
BENCHMARK(BM_StepLatency)
    ->Arg(games_to_play())
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace zarnith
