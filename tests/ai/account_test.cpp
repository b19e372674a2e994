// The account a search keeps when asked: what it chose, every action it
// weighed at the top with its score, and the parts of the chosen line's end.
// Keeping it must not change a single choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/search.h"
#include "engine/turn.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::AiGame;

// The score the evaluation gives a position made of these parts.
double score_of(const EvaluationFigures& end) {
  if (end.endgame) return end.honor;
  return ((end.owned + end.honor) - end.pressure) + (end.density_runes * 80 / 1.4) +
         (end.density_power * 60 / 1.4);
}

// Checks every searched step's account against the search's own candidate
// list and against the score its parts add up to.
struct AccountChecker {
  int searched = 0;
  int forced = 0;

  void listen(Game& g, SearchPlayer& player) {
    player.keep_accounts(true);
    g.on_computer_step = [this, &player](double, std::uint64_t nodes) {
      check(player.book(), nodes);
    };
  }

  void check(const SearchBook& book, std::uint64_t nodes) {
    const StepAccount& a = book.account;
    if (!a.searched) {
      ++forced;
      EXPECT_TRUE(a.candidates.empty());
      return;
    }
    ++searched;
    EXPECT_EQ(a.nodes, nodes);
    const std::vector<AiAction>& tried = book.candidates[0];
    ASSERT_EQ(a.candidates.size(), tried.size());
    for (std::size_t i = 0; i < tried.size(); ++i) EXPECT_EQ(a.candidates[i].action, tried[i]);
    // The chosen row is the first with the best score.
    const auto best = std::max_element(a.candidates.begin(), a.candidates.end(),
                                       [](auto& x, auto& y) { return x.score < y.score; });
    EXPECT_EQ(a.chosen, best->action);
    EXPECT_EQ(a.score, best->score);
    ASSERT_TRUE(a.line_end_known);
    EXPECT_EQ(score_of(a.line_end), a.score);
  }
};

TEST(SearchAccount, MatchesWhatTheSearchChoseAndChangesNothing) {
  for (int players : {2, 4}) {
    SCOPED_TRACE(testing::Message() << players << " players");
    AiGame plain(players, 40 + static_cast<std::uint64_t>(players));
    AiGame kept(players, 40 + static_cast<std::uint64_t>(players));
    AccountChecker checker;
    checker.listen(kept.g, kept.levels.normal);
    plain.play();
    kept.play();
    EXPECT_GT(checker.searched, 50);
    EXPECT_GT(checker.forced, 50);
    EXPECT_EQ(kept.board.log, plain.board.log);
    EXPECT_EQ(kept.levels.normal.positions_searched(), plain.levels.normal.positions_searched());
  }
}

TEST(SearchAccount, AForcedActionWeighsNothing) {
  test::ComputerToMove t;
  t.hand(1, {cards::novice, cards::fiendbane});
  SearchPlayer& player = t.levels.normal;
  player.keep_accounts(true);
  player.choose_action(t.g);
  EXPECT_FALSE(player.book().account.searched);
  EXPECT_TRUE(player.book().account.candidates.empty());
}

}  // namespace
}  // namespace zarnith
