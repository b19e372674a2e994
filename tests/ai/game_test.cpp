/*
 * Plays whole games between computer seats and checks that each ends in review with the honor pool
 * empty and one message naming the winner. StepCount is hooked into the game before play, so every
 * computer step reports its time and search nodes. The second test plays two games from the same
 * seed and expects identical logs and search totals.
 */
#include "state/game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/table.h"

namespace zarnith {
namespace {

using test::AiGame;

// Counts every computer step the hook hears of.
struct StepCount {
  std::uint64_t steps = 0;
  std::uint64_t nodes = 0;
  void listen(Game& g) {
    // The lambda captures this, so the StepCount must outlive every step the game takes.
    g.on_computer_step = [this](double seconds, std::uint64_t step_nodes) {
      EXPECT_GE(seconds, 0);
      ++steps;
      nodes += step_nodes;
    };
  }
};

TEST(AiOnlyGame, RunsFromTheDealToTheWinners) {
  for (int players : {2, 3, 4}) {
    SCOPED_TRACE(testing::Message() << players << " players");
    // Each player count gets its own seed: 22, 23 and 24.
    AiGame game(players, 20 + static_cast<std::uint64_t>(players));
    StepCount count;
    count.listen(game.g);
    game.play();
    EXPECT_EQ(game.g.action_mode, ActionMode::review);
    EXPECT_LT(game.turns, 1000);
    EXPECT_EQ(game.g.honor_pool, 0) << "the game ends when the pool runs out";
    ASSERT_EQ(game.board.messages.size(), 1u);
    EXPECT_NE(game.board.messages[0].find("Winner"), std::string::npos);
    // Every step told the hook what it searched.
    EXPECT_GT(count.steps, static_cast<std::uint64_t>(game.turns));
    // The nodes summed from the hook must equal the Normal level's own tally of positions
    // searched.
    EXPECT_EQ(count.nodes, game.levels.normal.positions_searched());
    EXPECT_FALSE(game.g.simulating);
  }
}

TEST(AiOnlyGame, TheSameSeedPlaysTheSameGame) {
  AiGame a(4, 5), b(4, 5);
  a.play();
  b.play();
  EXPECT_EQ(a.board.log, b.board.log);
  EXPECT_EQ(a.levels.normal.positions_searched(), b.levels.normal.positions_searched());
}

}  // namespace
}  // namespace zarnith
