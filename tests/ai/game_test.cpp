#include "state/game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/deal.h"
#include "engine/headless_board.h"
#include "engine/turn.h"

namespace zarnith {
namespace {

// A game with no person at the board, played from the deal to the winners
// by pressing Continue after every computer turn.
struct AiGame {
  HeadlessBoard board;
  Game g;
  int turns = 0;
  std::uint64_t steps = 0;
  std::uint64_t nodes_reported = 0;

  AiGame(int players, std::uint64_t seed) : g(board, seed) {
    board.current_settings.number_of_players = std::to_string(players);
    g.human_seat = kNoSeat;
    g.search.on_step = [this](double seconds, std::uint64_t nodes) {
      EXPECT_GE(seconds, 0);
      ++steps;
      nodes_reported += nodes;
    };
  }

  void play() {
    new_game(g);
    start_turn(g);
    // A game that would never end stops here instead of hanging the suite.
    while (g.action_mode != ActionMode::review && turns < 1000) {
      continue_clicked(g);
      ++turns;
    }
  }
};

TEST(AiOnlyGame, RunsFromTheDealToTheWinners) {
  for (int players : {2, 3, 4}) {
    SCOPED_TRACE(testing::Message() << players << " players");
    AiGame game(players, 20 + static_cast<std::uint64_t>(players));
    game.play();
    EXPECT_EQ(game.g.action_mode, ActionMode::review);
    EXPECT_LT(game.turns, 1000);
    EXPECT_EQ(game.g.honor_pool, 0) << "the game ends when the pool runs out";
    ASSERT_EQ(game.board.messages.size(), 1u);
    EXPECT_NE(game.board.messages[0].find("Winner"), std::string::npos);
    // Every step told the hook what it searched.
    EXPECT_GT(game.steps, static_cast<std::uint64_t>(game.turns));
    EXPECT_EQ(game.nodes_reported, game.g.search.nodes);
    EXPECT_EQ(game.g.simulating, 0);
  }
}

TEST(AiOnlyGame, TheSameSeedPlaysTheSameGame) {
  AiGame a(4, 5), b(4, 5);
  a.play();
  b.play();
  EXPECT_EQ(a.board.log, b.board.log);
  EXPECT_EQ(a.g.search.nodes, b.g.search.nodes);
}

}  // namespace
}  // namespace zarnith
