/*
 * Checks how a new game is dealt and the card moves that dealing relies on. test::Dealt runs
 * new_game from a player count text, a seed and an honor text. refill_center_slot, draw_cards and
 * reshuffle_discard are then tested on their own. When shuffled order cannot be predicted, piles
 * are compared as counts or sorted lists. Cases that set g.simulating expect the order kept.
 * Outside a search, a shuffle is shown by the order differing while the sorted contents match.
 */
#include "engine/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "state/invariants.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using Cards = std::vector<CardId>;

// Tallies each card, so {Novice, Novice, Pikeman} becomes {Novice: 2, Pikeman: 1} and order no
// longer matters.
std::map<CardId, int> counts(const Cards& cards) {
  std::map<CardId, int> m;
  for (CardId c : cards) ++m[c];
  return m;
}

// Cards of a followed by those of b, as one list to count.
Cards joined(const Pile& a, const Pile& b) {
  Cards all = cards_of(a);
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

using test::Dealt;

// For 2, 3 and 4 players, each seat's 10 starting cards (8 Novice, 2 Pikeman) are split into 5 in
// hand and 5 in the deck. All other piles and honor start empty.
TEST(NewGame, EverySeatGetsTheStartingDeckAndAFiveCardHand) {
  for (const char* players : {"2", "3", "4"}) {
    Dealt t(players);
    // The text holds one digit, so subtracting '0' gives the count.
    ASSERT_EQ(t.g.player_count, players[0] - '0');
    EXPECT_EQ(check_invariants(t.g), "");
    for (int s = 0; s < t.g.player_count; ++s) {
      SCOPED_TRACE(testing::Message() << players << " players, seat " << s);
      EXPECT_EQ(t.g.hand[s].size(), 5);
      EXPECT_EQ(t.g.deck[s].size(), 5);
      EXPECT_EQ(counts(joined(t.g.hand[s], t.g.deck[s])),
                (std::map<CardId, int>{{cards::pikeman, 2}, {cards::novice, 8}}));
      EXPECT_TRUE(t.g.discard[s].empty());
      EXPECT_TRUE(t.g.played[s].empty());
      EXPECT_TRUE(t.g.constructs[s].empty());
      EXPECT_EQ(t.g.honor_points[s], 0);
    }
  }
}

// 95 cards left in the deck plus the 6 filled slots make the 101 non-base copies, each copy
// counted once.
TEST(NewGame, CenterDeckHoldsEveryNonBaseCopyAndFillsTheRow) {
  Dealt t("4");
  EXPECT_EQ(t.g.center_deck.size(), 95);
  Cards all = cards_of(t.g.center_deck);
  for (int slot = 0; slot < 6; ++slot) {
    ASSERT_NE(t.g.center_row[slot], kNoCard);
    all.push_back(t.g.center_row[slot]);
  }
  std::map<CardId, int> want;
  for (CardId id = 0; id < kCardCount; ++id) {
    if (!card(id).is_base) want[id] = card(id).copies;
  }
  EXPECT_EQ(counts(all), want);  // 101 cards, no base card among them
  EXPECT_TRUE(t.g.banished.empty());
}

// The stock slots show their fixed cards, the stock counters start at the values checked here, and
// play starts in action mode.
TEST(NewGame, StockAndCounters) {
  Dealt t("2");
  EXPECT_EQ(t.g.center_row[kStockRuneweaverSlot], cards::runeweaver);
  EXPECT_EQ(t.g.center_row[kStockGuardSlot], cards::shield_guard);
  EXPECT_EQ(t.g.center_row[kStockImpSlot], cards::grave_imp);
  EXPECT_EQ(t.g.runeweaver_stock, 30);
  EXPECT_EQ(t.g.guard_stock, 29);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

// A leading space is accepted; text that is not a number gives 0, and so does a negative number.
TEST(NewGame, HonorPoolIsReadAsANumberAndNeverBelowZero) {
  const std::pair<const char*, int> cases[] = {{"90", 90}, {" 60", 60}, {"abc", 0}, {"-5", 0}};
  for (const auto& [text, want] : cases) {
    Dealt t("2", 1, text);
    EXPECT_EQ(t.g.honor_pool, want) << '"' << text << '"';
  }
}

// Counts are kept within 2..4: 7 becomes 4, and 1, non-numbers and empty text become 2. The
// board's seat rows follow the count.
TEST(NewGame, PlayerCountIsReadAndKeptWithinTheBoard) {
  const std::pair<const char*, int> cases[] = {{"3", 3}, {" 4", 4},  {"7", 4},
                                               {"1", 2}, {"abc", 2}, {"", 2}};
  for (const auto& [text, want] : cases) {
    Dealt t(text);
    EXPECT_EQ(t.g.player_count, want) << '"' << text << '"';
    EXPECT_EQ(t.board.seat_rows, want);
  }
}

// Over seeds 1..40 the last turn goes to the seat before the first player, and from seat 0 it
// wraps to seat 2. wrapped confirms that at least one seed tested the wrap.
TEST(NewGame, SeatBeforeTheFirstPlayerHasTheLastTurn) {
  bool wrapped = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Dealt t("3", seed);
    const int first = t.g.current_player;
    ASSERT_GE(first, 0);
    ASSERT_LT(first, 3);
    const int last = first == 0 ? 2 : first - 1;
    EXPECT_EQ(t.g.last_turn_player, last);
    EXPECT_EQ(t.board.last_turn, t.g.player_names[last] + " will have the last turn.");
    if (first == 0) {
      wrapped = true;
      EXPECT_EQ(t.board.last_turn, "Yellow will have the last turn.");
    }
  }
  EXPECT_TRUE(wrapped) << "no seed chose seat 0 to start";
}

// A snapshot of one 4-player deal: a hand, a deck, the center deck, the row and the first player.
std::tuple<Cards, Cards, Cards, std::array<CardId, kCenterSlots>, int> deal_of(std::uint64_t seed) {
  Dealt t("4", seed);
  return {cards_of(t.g.hand[0]), cards_of(t.g.deck[3]), cards_of(t.g.center_deck), t.g.center_row,
          t.g.current_player};
}

// The same seed gives an identical deal, while seeds 7 and 8 give different center decks.
TEST(NewGame, ASeedReplaysItsDealAndSeedsDiffer) {
  EXPECT_EQ(deal_of(7), deal_of(7));
  EXPECT_NE(std::get<2>(deal_of(7)), std::get<2>(deal_of(8)));
}

// Leaves a game mid-choice with leftover counters and board state, then deals from new settings.
// The new settings (2 players, 12 honor, new names) must take effect and everything left over must
// be cleared.
TEST(NewGame, AbandonsAPendingChoiceAndWhateverTheLastGameLeft) {
  Dealt t("4");
  // A 4-player game in the middle of a choice, after a game that ended.
  t.g.action_mode = ActionMode::free_hero;
  t.g.game_ending = 1;
  t.g.extra_turns = 2;
  t.g.turn_runes = 5;
  t.g.turn_power = 3;
  t.g.courier_pending = 1;
  pile_append(t.g.banished, cards::blightmaw);
  t.board.show_prompt("Choose a hero");
  t.board.show_done_button("Don't banish anything");
  t.board.add_ai_play(t.g, cards::vesk, false);
  t.board.append("Red plays Vesk");
  t.board.show_end_game("Winner: Red");
  t.board.hide_piles();
  t.board.set_pool_alarm(true);

  t.board.current_settings.number_of_players = "2";
  t.board.current_settings.honor = "12";
  t.board.current_settings.names = {"Ann", "Bob", "Cy", "Di"};
  new_game(t.g, t.g.board.settings());

  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_EQ(t.g.player_count, 2);
  EXPECT_EQ(t.g.honor_pool, 12);
  EXPECT_EQ(t.g.player_names[1], "Bob");
  // Unary plus turns each narrow field into an int, so the braced list deduces a single type.
  for (int v : {+t.g.game_ending, +t.g.extra_turns, +t.g.turn_runes, +t.g.turn_power,
                +t.g.courier_pending}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_TRUE(t.g.banished.empty());
  EXPECT_FALSE(t.board.prompt_visible);
  EXPECT_FALSE(t.board.done_visible);
  EXPECT_FALSE(t.board.activity_open);
  EXPECT_TRUE(t.board.log.empty());
  EXPECT_FALSE(t.board.end_game_visible);
  EXPECT_TRUE(t.board.piles_visible);
  EXPECT_FALSE(t.board.pool_alarm);
}

// An empty deck is refilled by recycling the banished pile, with base cards dropped. In the second
// case Blightmaw fills the slot and Maelis stays in the deck. When no non-base card exists
// anywhere the slot becomes kNoCard. The banished pile ends up empty whenever the deck was empty.
TEST(RefillCenterSlot, TakesTheTopOrRecyclesTheBanishedPile) {
  struct Case {
    const char* what;
    Cards deck, banished;
    CardId want_slot;
    Cards want_deck;
  };
  const Case cases[] = {
      {"top of the deck",
       {cards::vesk, cards::maelis},
       {cards::dreadblade},
       cards::vesk,
       {cards::maelis}},
      {"recycled, base cards dropped, order kept while searching",
       {},
       {cards::novice, cards::blightmaw, cards::pikeman, cards::maelis, cards::grave_imp},
       cards::blightmaw,
       {cards::maelis}},
      {"only base cards banished", {}, {cards::novice, cards::novice}, kNoCard, {}},
      {"nothing anywhere", {}, {}, kNoCard, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Table t;
    test::set_pile(t.g.center_deck, {});
    for (CardId id : c.deck) pile_append(t.g.center_deck, id);
    for (CardId id : c.banished) pile_append(t.g.banished, id);
    // Slot 3 starts with Vesk, so a kNoCard result shows the slot was really cleared.
    t.g.center_row[3] = cards::vesk;
    t.g.simulating = true;
    refill_center_slot(t.g, 3);
    EXPECT_EQ(t.g.center_row[3], c.want_slot);
    EXPECT_EQ(cards_of(t.g.center_deck), c.want_deck);
    if (c.deck.empty()) {
      EXPECT_TRUE(t.g.banished.empty());
    }
  }
}

// Outside a search the recycled cards, slot first and deck after, come out in a new order but are
// the same cards.
TEST(RefillCenterSlot, RecyclingShufflesOutsideASearch) {
  test::Table t(2, 3);
  Cards banished;
  for (CardId id = 5; id < 45; ++id) {
    if (!card(id).is_base) {
      pile_append(t.g.banished, id);
      banished.push_back(id);
    }
  }
  refill_center_slot(t.g, 0);
  Cards recycled = cards_of(t.g.center_deck);
  recycled.insert(recycled.begin(), t.g.center_row[0]);
  EXPECT_NE(recycled, banished);
  std::sort(recycled.begin(), recycled.end());
  EXPECT_EQ(recycled, banished);
}

// Records the pictures the rules put on the board.
struct PictureBoard : HeadlessBoard {
  std::vector<std::tuple<ImageZone, int, CardId>> pictures;
  void set_image(ImageZone zone, int index, CardId id) override {
    pictures.emplace_back(zone, index, id);
  }
};

// Slot 2 takes Vesk, the only card in the deck; slot 4 then finds nothing and is shown as empty.
TEST(RefillCenterSlot, ShowsTheNewCardOrAnEmptySlot) {
  PictureBoard board;
  Game g(board, 1);
  pile_append(g.center_deck, cards::vesk);
  refill_center_slot(g, 2);
  refill_center_slot(g, 4);
  using P = std::tuple<ImageZone, int, CardId>;
  EXPECT_EQ(board.pictures,
            (std::vector<P>{{ImageZone::center, 2, cards::vesk}, {ImageZone::center, 4, kNoCard}}));
}

// Traced: with a deck of a,b and a discard of c,d,e, drawing 4 takes a and b, then moves the
// discard under the deck. It then takes c and d, leaving e. With too few cards in all, fewer are
// drawn without failing.
TEST(DrawCards, ReshufflesTheDiscardWhenTheDeckRunsOut) {
  struct Case {
    const char* what;
    Cards hand, deck, discard;
    int count;
    Cards want_hand, want_deck, want_discard;
  };
  const CardId a = cards::vesk, b = cards::maelis, c = cards::dreadblade, d = cards::novice,
               e = cards::pikeman;
  const Case cases[] = {
      {"from the deck, in deck order", {e}, {a, b, c}, {d}, 2, {e, a, b}, {c}, {d}},
      {"discard order is the draw order while searching",
       {},
       {a, b},
       {c, d, e},
       4,
       {a, b, c, d},
       {e},
       {}},
      {"deck empty at the start", {}, {}, {c, d}, 1, {c}, {d}, {}},
      {"too few cards anywhere: fewer are drawn", {}, {a}, {b}, 5, {a, b}, {}, {}},
      {"nothing to draw", {a}, {}, {}, 5, {a}, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::Table t;
    for (CardId id : k.hand) pile_append(t.g.hand[1], id);
    for (CardId id : k.deck) pile_append(t.g.deck[1], id);
    for (CardId id : k.discard) pile_append(t.g.discard[1], id);
    t.g.simulating = true;
    draw_cards(t.g, 1, k.count);
    EXPECT_EQ(cards_of(t.g.hand[1]), k.want_hand);
    EXPECT_EQ(cards_of(t.g.deck[1]), k.want_deck);
    EXPECT_EQ(cards_of(t.g.discard[1]), k.want_discard);
  }
}

// The discard goes under the existing deck: while searching the deck becomes Vesk then the discard
// in order. Outside a search all 21 cards are shuffled together.
TEST(ReshuffleDiscard, PutsTheDiscardUnderTheDeckAndShufflesOutsideASearch) {
  test::Table t(2, 5);
  test::set_pile(t.g.deck[0], {cards::vesk});
  Cards discard;
  for (CardId id = 5; id < 25; ++id) {
    pile_append(t.g.discard[0], id);
    discard.push_back(id);
  }
  reshuffle_discard(t.g, 0);
  EXPECT_TRUE(t.g.discard[0].empty());
  Cards deck = cards_of(t.g.deck[0]);
  ASSERT_EQ(deck.size(), 21u);
  Cards expected = discard;
  expected.push_back(cards::vesk);
  EXPECT_NE(deck, expected);
  std::sort(deck.begin(), deck.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(deck, expected);

  t.g.simulating = true;
  test::set_pile(t.g.deck[1], {cards::vesk});
  test::set_pile(t.g.discard[1], {cards::dreadblade, cards::novice});
  reshuffle_discard(t.g, 1);
  EXPECT_EQ(cards_of(t.g.deck[1]), (Cards{cards::vesk, cards::dreadblade, cards::novice}));
}

}  // namespace
}  // namespace zarnith
