#include "ai/hard_evaluation.h"

#include <gtest/gtest.h>

#include "ai/hard_player.h"
#include "rows.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::Table;

struct StartingDeck : Table {
  StartingDeck() : Table(2) {
    using namespace cards;
    deck(0, {novice, novice, novice, novice, novice, novice, novice, novice, pikeman, pikeman});
  }
  EvaluationMemo memo;
};

TEST(HardEvaluation, TurnsLeftFollowThePoolTheSearchStartedFrom) {
  StartingDeck t;
  EXPECT_DOUBLE_EQ(turns_left(t.g, 66), 66 / (kPoolDrainPerTurn * 2));
  // Honor taken in the line does not shorten the game in the seat's eyes.
  t.g.honor_pool = 3;
  EXPECT_DOUBLE_EQ(turns_left(t.g, 66), 66 / (kPoolDrainPerTurn * 2));
  t.g.game_ending = 1;
  EXPECT_EQ(turns_left(t.g, 66), 0);
}

TEST(HardEvaluation, HonorPerTurnFromTheDeckAndTheConstructsInPlay) {
  StartingDeck t;
  // Five cards at 0.8 Runes and 0.2 Power each.
  const double deck = 5 * (kRuneWorth * 0.8 + kPowerWorth * 0.2);
  EXPECT_NEAR(honor_per_turn(t.g, 0, t.memo), deck, 1e-12);
  t.constructs(0, {cards::dreadblade, cards::oracle_lens});
  EXPECT_NEAR(honor_per_turn(t.g, 0, t.memo), deck + 3 * kPowerWorth + deck / 5, 1e-12);
}

TEST(HardEvaluation, AtTheEndOnlyTheHonorHeldCounts) {
  StartingDeck t;
  t.g.honor_points[0] = 7;
  t.discard(0, {cards::shield_guard});
  t.constructs(0, {cards::clockwork_shrine});
  SearchBook book;
  book.pool_at_search_start = 66;
  t.g.game_ending = 1;
  EXPECT_EQ(hard_line_score(t.g, 0, book), 7 + 1 + 5);
  t.g.game_ending = 0;
  EXPECT_GT(hard_line_score(t.g, 0, book), 13);
}

TEST(HardPlayer, BuildsWhileThereIsTimeAndCashesInAtTheEnd) {
  // Four Runes: a Fiendbane (2 Honor, and Power for turns to come) or, with
  // a Rod already used for its Power, 3 Honor at once.
  for (const bool ending : {false, true}) {
    Table t(2);
    t.computers_only();
    using namespace cards;
    t.deck(0, {novice, novice, novice, novice, novice, pikeman, pikeman});
    t.constructs(0, {elderbark_rod}, {2});
    t.center({fiendbane}).center_deck({tavrin});
    t.g.turn_runes = 4;
    t.g.honor_pool = ending ? 2 : 60;
    t.g.game_ending = ending ? 1 : 0;
    HardPlayer hard;
    EXPECT_EQ(hard.choose_action(t.g), ending ? use(0) : take(0)) << ending;
  }
}

}  // namespace
}  // namespace zarnith
