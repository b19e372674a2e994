// What the person cannot see: which actions bring some of it to light, and
// the order that tells nothing of it.
#include "engine/unseen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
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

std::vector<CardId> sorted(std::vector<CardId> cards) {
  std::sort(cards.begin(), cards.end());
  return cards;
}

std::vector<CardId> hand_and_deck(const Game& g, int seat) {
  std::vector<CardId> cards = cards_of(g.hand[seat]);
  const std::vector<CardId> deck = cards_of(g.deck[seat]);
  cards.insert(cards.end(), deck.begin(), deck.end());
  return sorted(cards);
}

// A deal of the unseen cards moves them only where the seat could not tell:
// within its own deck, within the center deck, and between another seat's
// hand and deck; over a few deals every such order turns up.
TEST(Unseen, ADealMovesOnlyWhatTheSeatCannotSee) {
  Hidden before;
  std::mt19937_64 rng(5);
  bool own_deck_moved = false, center_moved = false, hand_changed = false;
  for (int deal = 0; deal < 20; ++deal) {
    Hidden t;
    deal_unseen(t.g, 0, rng);
    EXPECT_EQ(cards_of(t.g.hand[0]), cards_of(before.g.hand[0]));
    EXPECT_EQ(cards_of(t.g.discard[0]), cards_of(before.g.discard[0]));
    EXPECT_EQ(cards_of(t.g.constructs[0]), cards_of(before.g.constructs[0]));
    EXPECT_EQ(sorted(cards_of(t.g.deck[0])), sorted(cards_of(before.g.deck[0])));
    EXPECT_EQ(sorted(cards_of(t.g.center_deck)), sorted(cards_of(before.g.center_deck)));
    for (int seat : {1, 2}) {
      EXPECT_EQ(hand_and_deck(t.g, seat), hand_and_deck(before.g, seat));
      EXPECT_EQ(t.g.hand[seat].size(), before.g.hand[seat].size());
    }
    own_deck_moved |= cards_of(t.g.deck[0]) != cards_of(before.g.deck[0]);
    center_moved |= cards_of(t.g.center_deck) != cards_of(before.g.center_deck);
    hand_changed |= sorted(cards_of(t.g.hand[1])) != sorted(cards_of(before.g.hand[1]));
  }
  EXPECT_TRUE(own_deck_moved && center_moved && hand_changed);
}

}  // namespace
}  // namespace zarnith
