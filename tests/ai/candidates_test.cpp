/*
 * Tests how computer seats build their choices. forced_action picks the one step that needs no
 * decision, card_candidates turns a hand card into its playable rows, and construct_candidates
 * lists the constructs still usable. Each case builds a table with seat 1 as the computer to move
 * and fills its piles and counters directly. It then compares the rows or action written against
 * the expected ones.
 */
#include "ai/candidates.h"

#include <gtest/gtest.h>

#include <vector>

#include "rows.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::ComputerToMove;
using test::Table;
using Rows = std::vector<AiAction>;

// The used list holds one construct_used value per construct slot, in slot order. pool and
// game_ending go straight into the game's counters, and action is only compared when forced is
// true.
struct ForcedCase {
  const char* what;
  std::vector<CardId> hand;
  std::vector<CardId> constructs;
  std::vector<std::int16_t> used;
  int pool;
  int game_ending;
  bool forced;
  AiAction action;
};

TEST(ForcedAction, PicksTheFirstOfConstructInHandThenDecisionlessCardThenConstructInPlay) {
  using namespace cards;
  const ForcedCase cases[] = {
      {"construct in hand beats an earlier decisionless hero",
       {vesk, novice, dusk_ember},
       {},
       {},
       90,
       0,
       true,
       play(2)},
      {"first decisionless hero",
       {archive_keeper, cogwright_acolyte, vesk, novice},
       {},
       {},
       90,
       0,
       true,
       play(2)},
      {"hand beats an unused construct in play", {novice}, {dusk_ember}, {0}, 90, 0, true, play(0)},
      {"no decisionless card", {archive_keeper, cogwright_acolyte}, {}, {}, 90, 0, false, {}},
      {"unused decisionless construct", {}, {prism_lance, dusk_ember}, {0, 0}, 90, 0, true, use(1)},
      {"used decisionless construct", {}, {dusk_ember}, {1}, 90, 0, false, {}},
      {"unused Elderbark Rod", {}, {elderbark_rod}, {0}, 90, 0, true, use(0)},
      {"Rod used for Power only", {}, {elderbark_rod}, {2}, 90, 0, false, {}},
      {"Hourglass with the pool at 10", {}, {hourglass_of_echoes}, {0}, 10, 0, false, {}},
      {"Hourglass with the pool at 9", {}, {hourglass_of_echoes}, {0}, 9, 0, true, use(0)},
      {"Hourglass at 9 even when used",
       {},
       {dusk_ember, hourglass_of_echoes},
       {1, 1},
       9,
       0,
       true,
       use(1)},
      {"Hourglass at 10 when the game is ending",
       {},
       {hourglass_of_echoes},
       {0},
       10,
       1,
       true,
       use(0)},
  };
  for (const ForcedCase& c : cases) {
    SCOPED_TRACE(c.what);
    ComputerToMove t;
    for (CardId id : c.hand) pile_append(t.g.hand[1], id);
    for (std::size_t j = 0; j < c.constructs.size(); ++j) {
      pile_append(t.g.constructs[1], c.constructs[j]);
      t.g.construct_used[1][j] = c.used[j];
    }
    // The Hourglass cases turn on these two counters. With the pool at 10 it is forced only once
    // game_ending is set, and at 9 it is forced even when already used.
    t.g.honor_pool = static_cast<std::int16_t>(c.pool);
    t.g.game_ending = static_cast<std::int16_t>(c.game_ending);

    // The starting action has a nonsense kind and index and option 7. A refusal must leave all
    // three untouched, and a forced action must rewrite kind and index but keep option 7.
    const AiAction before{ActionKind::end, 99, 7};
    AiAction action = before;
    EXPECT_EQ(forced_action(t.g, 1, action), c.forced);
    const AiAction expected = c.forced ? AiAction{c.action.kind, c.action.index, 7} : before;
    EXPECT_EQ(action, expected) << "kind and index written, option left as it was";
  }
}

TEST(CardCandidates, ArchiveKeeperIsNeverPlayedAndCogwrightAcolyteIsTriedBothWays) {
  ComputerToMove t;
  t.hand(1, {cards::novice, cards::archive_keeper, cards::cogwright_acolyte});
  // The list starts with a row already in it, so the final comparison shows that rows are appended
  // after it. Each return value is the number of rows added: 0 for the Archive Keeper at index 1,
  // 2 for the Acolyte's two options, 1 for the Novice.
  Rows list{take(3)};
  EXPECT_EQ(card_candidates(t.g, 1, 1, list), 0);
  EXPECT_EQ(card_candidates(t.g, 1, 2, list), 2);
  EXPECT_EQ(card_candidates(t.g, 1, 0, list), 1);
  EXPECT_EQ(list, (Rows{take(3), play(2, 0), play(2, 1), play(0)}));
}

TEST(ConstructCandidates, SkipsUsedConstructsAndARodThatCannotTrade) {
  struct Case {
    const char* what;
    std::vector<std::int16_t> used;
    int runes;
    Rows rows;
  };
  // Slot 0 a Dusk Ember, slot 1 an Elderbark Rod, slot 2 a Gloomfang.
  const Case cases[] = {
      {"all unused, Rod below 4 Runes", {0, 0, 0}, 3, {use(0), use(2)}},
      {"all unused, Rod at 4 Runes", {0, 0, 0}, 4, {use(0), use(1), use(2)}},
      {"Rod half used for Power", {1, 2, 0}, 4, {use(1), use(2)}},
      {"Rod half used for Power, too few Runes", {1, 2, 0}, 3, {use(2)}},
      {"Rod half used for the trade", {0, 3, 1}, 5, {use(0), use(1)}},
      {"everything used", {1, 1, 1}, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComputerToMove t;
    pile_clear(t.g.constructs[1]);
    for (CardId id : {cards::dusk_ember, cards::elderbark_rod, cards::gloomfang}) {
      pile_append(t.g.constructs[1], id);
    }
    for (std::size_t j = 0; j < c.used.size(); ++j) t.g.construct_used[1][j] = c.used[j];
    // The Rod's listing depends on these Runes. With all slots unused it is skipped at 3 and
    // listed at 4.
    t.g.turn_runes = static_cast<std::int16_t>(c.runes);
    Rows list;
    construct_candidates(t.g, 1, list);
    EXPECT_EQ(list, c.rows);
  }
}

}  // namespace
}  // namespace zarnith
