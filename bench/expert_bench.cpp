// One Expert step on positions of real games, on one thread (the simulator)
// and on two (the window on a machine of two cores): what a person waits for
// each of its steps.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ai/candidates.h"
#include "ai/expert_player.h"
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
    new_game(g);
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

}  // namespace
}  // namespace zarnith
