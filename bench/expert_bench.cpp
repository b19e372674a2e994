// One Expert step on positions of real games, and Expert's whole turns
// through games against Normal, on one thread (the simulator) and on two (the
// window on a machine of two cores): what a person waits for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ai/candidates.h"
#include "ai/expert_player.h"
#include "ai/level_players.h"
#include "ai/search.h"
#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/headless_board.h"
#include "engine/turn.h"
#include "state/game.h"

namespace zarnith {
namespace {

// Leaves each computer step due, for the benchmark to ask Expert about.
struct StepDue : ThinkingPlace {
  void think(Game&) override {}
};

// A game between Normal seats after `turns` turns, at the next seat's first
// step that is not forced.
struct MidGame {
  HeadlessBoard board;
  std::unique_ptr<Game> game = std::make_unique<Game>(board, 11);
  SearchPlayer normal;
  StepDue place;

  MidGame(int players, int turns) {
    Game& g = *game;
    board.current_settings.number_of_players = std::to_string(players);
    g.human_seat = kNoSeat;
    seat_computer_players(g, normal);
    new_game(g, g.board.settings());
    start_turn(g);
    for (int t = 0; t < turns && g.action_mode == ActionMode::waiting; ++t) continue_clicked(g);
    g.thinking_place = &place;
    continue_clicked(g);
    AiAction forced;
    while (computer_may_act(g) && forced_action(g, g.current_player, forced)) {
      finish_computer_step(g, forced, 0, 0);
    }
  }
};

// Arguments: players, turns played before, threads.
void BM_ExpertStep(benchmark::State& state) {
  MidGame position(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ExpertPlayer expert;
  ExpertPlan plan = expert.plan();
  plan.threads = static_cast<int>(state.range(2));
  expert.set_plan(plan);
  for (auto _ : state) benchmark::DoNotOptimize(expert.choose_action(*position.game));
}
BENCHMARK(BM_ExpertStep)
    ->ArgsProduct({{2, 4}, {4, 16}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The thinking time of each of seat 0's turns in one game, seat 0 at Expert
// and the others at Normal, as the simulator plays it: each turn on the spot.
void time_expert_turns(int players, int threads, std::uint64_t seed, std::vector<double>& turns) {
  HeadlessBoard board;
  board.current_settings.number_of_players = std::to_string(players);
  auto game = std::make_unique<Game>(board, seed);
  Game& g = *game;
  g.human_seat = kNoSeat;
  LevelPlayers levels;
  levels.set_expert_threads(threads);
  std::array<Level, 4> seats{Level::expert, Level::normal, Level::normal, Level::normal};
  seat_levels(g, levels, std::span<const Level>(seats.data(), static_cast<std::size_t>(players)));
  double this_turn = 0;
  bool expert_acted = false;
  g.on_computer_step = [&](double seconds, std::uint64_t) {
    if (g.current_player != 0) return;
    this_turn += seconds;
    expert_acted = true;
  };
  const auto turn_over = [&] {
    if (expert_acted) turns.push_back(this_turn);
    this_turn = 0;
    expert_acted = false;
  };
  new_game(g, g.board.settings());
  start_turn(g);
  turn_over();
  while (g.action_mode == ActionMode::waiting) {
    board.log.clear();
    continue_clicked(g);
    turn_over();
  }
}

double share_of(std::vector<double> sorted, double share) {
  std::sort(sorted.begin(), sorted.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[at];
}

// Arguments: players, threads. Plays the same twelve games each time and
// reports the median, the 99th percentile and the longest of Expert's turns.
void BM_ExpertTurn(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  std::vector<double> turns;
  for (auto _ : state) {
    turns.clear();
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
      time_expert_turns(players, threads, seed, turns);
  }
  state.counters["turns"] = static_cast<double>(turns.size());
  state.counters["median_ms"] = 1000 * share_of(turns, 0.5);
  state.counters["p99_ms"] = 1000 * share_of(turns, 0.99);
  state.counters["max_ms"] = 1000 * share_of(turns, 1.0);
}
BENCHMARK(BM_ExpertTurn)
    ->ArgsProduct({{2, 4}, {1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace zarnith
