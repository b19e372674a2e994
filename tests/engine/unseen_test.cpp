// What the person cannot see: which actions bring some of it to light, and
// the order that tells nothing of it.
#include "engine/unseen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/constructs.h"
#include "engine/offers.h"
#include "engine/play.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::Table;

// Seat 0 to act, in a game of three, with something in every hidden pile.
struct Hidden : Table {
  Hidden() : Table(3, 4) {
    hand(0, {cards::novice, cards::ilsen_acolyte, cards::pikeman});
    deck(0, {cards::vesk, cards::novice, cards::archon_kaleth});
    discard(0, {cards::tavrin});
    hand(1, {cards::maelis, cards::novice});
    deck(1, {cards::pikeman, cards::earthspeaker, cards::novice});
    hand(2, {cards::fiendbane});
    deck(2, {cards::novice});
    center({cards::cinder_sprite, cards::fiendbane, cards::oracle_lens});
    center_deck({cards::storm_drake, cards::briar_hag, cards::acid_spinner});
    constructs(0, {cards::oracle_lens, cards::dusk_ember});
  }
};

TEST(Unseen, WhatBringsAHiddenCardToLight) {
  const struct {
    const char* what;
    std::function<void(Game&)> act;
    bool to_light;
  } cases[] = {
      {"a card played", [](Game& g) { play_card(g, cards::novice, nullptr); }, false},
      {"a stock card bought",
       [](Game& g) {
         g.turn_runes = 3;
         buy_or_defeat(g, 0, kStockRuneweaverSlot);
       },
       false},
      {"a construct that adds Power", [](Game& g) { use_construct(g, 0, 1); }, false},
      {"a card drawn", [](Game& g) { play_card(g, cards::ilsen_acolyte, nullptr); }, true},
      {"a construct that draws", [](Game& g) { use_construct(g, 0, 0); }, true},
      {"a center card turned up",
       [](Game& g) {
         g.turn_power = 3;
         buy_or_defeat(g, 0, 0);
       },
       true},
      {"a card taken from another hand", [](Game& g) { pile_remove_at(g.hand[1], 0); }, true},
      {"the generator used", [](Game& g) { g.rng(); }, true},
  };
  for (const auto& c : cases) {
    Hidden t;
    const UnseenMark mark = mark_unseen(t.g);
    c.act(t.g);
    EXPECT_EQ(came_to_light(t.g, mark, 0), c.to_light) << c.what;
  }
}

TEST(Unseen, HiddenCardsGoIntoAnOrderThatTellsNothing) {
  Hidden t;
  hide_unseen_order(t.g, 0);
  // The seat's own hand and every pile in sight are as they were.
  EXPECT_EQ(cards_of(t.g.hand[0]),
            (std::vector<CardId>{cards::novice, cards::ilsen_acolyte, cards::pikeman}));
  EXPECT_EQ(cards_of(t.g.discard[0]), std::vector<CardId>{cards::tavrin});
  // Decks sorted by card.
  EXPECT_EQ(cards_of(t.g.deck[0]),
            (std::vector<CardId>{cards::novice, cards::archon_kaleth, cards::vesk}));
  EXPECT_EQ(cards_of(t.g.center_deck),
            (std::vector<CardId>{cards::storm_drake, cards::acid_spinner, cards::briar_hag}));
  // Another seat's hand and deck dealt again from the two, sorted: as many
  // cards in each, the same cards between them.
  EXPECT_EQ(cards_of(t.g.hand[1]), (std::vector<CardId>{cards::pikeman, cards::novice}));
  EXPECT_EQ(cards_of(t.g.deck[1]),
            (std::vector<CardId>{cards::novice, cards::earthspeaker, cards::maelis}));
  EXPECT_EQ(cards_of(t.g.hand[2]), std::vector<CardId>{cards::novice});
  EXPECT_EQ(cards_of(t.g.deck[2]), std::vector<CardId>{cards::fiendbane});
}

}  // namespace
}  // namespace zarnith
