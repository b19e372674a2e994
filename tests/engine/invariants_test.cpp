/*
 * Tests check_invariants, which returns an empty string for a consistent game and otherwise a
 * message naming what is wrong. Each damage case starts from a fresh three-seat deal, breaks one
 * thing and looks for a fragment of the message. The last test makes two changes the game itself
 * makes, removing a card and emptying a center slot, and expects no complaint.
 */
#include "state/invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/deal.h"
#include "support/table.h"

namespace zarnith {
namespace {

// Three seats, freshly dealt.
struct Dealt : test::Dealt {
  Dealt() : test::Dealt("3", 9) {}
};

TEST(Invariants, HoldForAFreshDeal) {
  Dealt t;
  EXPECT_EQ(check_invariants(t.g), "");
}

TEST(Invariants, CatchEachKindOfDamage) {
  struct Case {
    const char* what;
    std::function<void(Game&)> damage;
    const char* says;
  };
  const Case cases[] = {
      {"a card made from nothing", [](Game& g) { pile_append(g.discard[1], cards::maelis); },
       "Maelis is held 2 times, not 1"},
      {"a card lost", [](Game& g) { pile_clear(g.center_deck); }, "is held 0 times"},
      {"a Runeweaver the stock never gave",
       [](Game& g) { pile_append(g.hand[0], cards::runeweaver); },
       "Runeweaver is held 1 times, not more than 0"},
      {"Grave Imp owned", [](Game& g) { pile_append(g.deck[2], cards::grave_imp); }, "Grave Imp"},
      {"a bad card id", [](Game& g) { pile_append(g.played[0], 60); }, "card id 60"},
      {"a hero in play as a construct",
       [](Game& g) {
         // The card is read before it is removed, so the card count stays right and only its place
         // is wrong.
         pile_append(g.constructs[0], g.hand[0][0]);
         pile_remove_first(g.hand[0]);
       },
       "a non-construct in play"},
      {"a stock slot changed", [](Game& g) { g.center_row[kStockImpSlot] = cards::novice; },
       "a stock slot changed"},
      {"negative Runes", [](Game& g) { g.turn_runes = -1; }, "the turn's Runes is -1"},
      {"a flag out of range", [](Game& g) { g.courier_pending = 2; }, "the courier flag is 2"},
      {"a seat out of the game", [](Game& g) { g.current_player = 3; }, "current_player"},
      {"a passive construct marked ready",
       [](Game& g) { pile_append(g.constructs[1], cards::tunnelbot); },
       "the used value 0 of Tunnelbot Series 4 (it must be 1"},
  };
  for (const Case& c : cases) {
    // A fresh deal per case keeps each damage alone in its message.
    Dealt t;
    c.damage(t.g);
    EXPECT_NE(check_invariants(t.g).find(c.says), std::string::npos)
        << c.what << ": " << check_invariants(t.g);
  }
}

TEST(Invariants, AllowTheGamesOwnSinks) {
  Dealt t;
  // A computer seat banishing a starting card from its discard pile takes it
  // out of the game, and an empty center slot means the supply ran dry.
  pile_remove_first(t.g.deck[1]);
  // The center card moves to banished, and its slot is left as kNoCard.
  pile_append(t.g.banished, t.g.center_row[0]);
  t.g.center_row[0] = kNoCard;
  EXPECT_EQ(check_invariants(t.g), "");
}

}  // namespace
}  // namespace zarnith
