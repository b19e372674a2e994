// Keeping the game: game.txt is written after every input of the person's
// and every computer step, so its text must stay cheap to make even with a
// full undo history and the account of a long computer turn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ai/explained_step_file.h"
#include "engine/clicks.h"
#include "engine/deal.h"
#include "engine/game_file.h"
#include "engine/headless_board.h"
#include "engine/turn.h"
#include "engine/undo.h"
#include "state/game.h"

namespace zarnith {
namespace {

// A step as a searching seat tells it, with `weighed` actions weighed.
ExplainedStep long_step(int weighed) {
  ExplainedStep s;
  s.seat = 1;
  s.player = "Red";
  s.searched = true;
  s.nodes = 123'456;
  s.chosen = {{ActionKind::take, 3, 0}, "acquire Fiendbane", 112.4};
  for (int i = 0; i < weighed; ++i) {
    s.candidates.push_back({{ActionKind::play, static_cast<std::int16_t>(i), 0},
                            "play Cogwright Acolyte for 1 Rune",
                            100.0 / (i + 3)});
  }
  s.parts_known = true;
  return s;
}

// Four seats, the person's turn with `steps` steps back (one step's
// position repeated: each costs what any other does) and a computer turn
// of 16 steps weighing 30 actions each behind Why?.
void BM_GameFileText(benchmark::State& state) {
  HeadlessBoard board;
  board.current_settings.number_of_players = "4";
  Game g(board, 7);
  new_game(g, g.board.settings());
  g.current_player = 0;
  start_turn(g);
  UndoHistory undo;
  undo.before_input(g);
  hand_clicked(g, 0);
  undo.after_input(g);
  GameHistory history{undo.kept(), {}};
  if (history.undo.steps.empty()) {
    state.SkipWithError("the first card played left nothing to undo");
    return;
  }
  history.undo.steps.resize(static_cast<std::size_t>(state.range(0)), history.undo.steps.front());
  const std::vector<ExplainedStep> turn(16, long_step(30));
  std::size_t bytes = 0;
  for (auto _ : state) {
    history.computer_turn = computer_turn_lines(turn, {});
    const std::string text = game_file_text(g, {60, true}, history);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_GameFileText)->Arg(0)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarnith
