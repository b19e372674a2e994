#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "engine/display.h"
#include "state/game.h"
#include "state/numbers.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::set_pile;
using Cards = std::vector<CardId>;

void put(Pile& p, const Cards& cards) {
  pile_clear(p);
  for (CardId c : cards) pile_append(p, c);
}

TEST(Pile, AppendAndRemove) {
  struct Case {
    Cards before;
    int remove_at;
    Cards after;
  };
  const Case cases[] = {
      {{5, 6, 7}, 0, {6, 7}},
      {{5, 6, 7}, 1, {5, 7}},
      {{5, 6, 7}, 2, {5, 6}},
      {{5, 6, 7}, 3, {5, 6, 7}},  // at the length: unchanged
      {{5, 6, 7}, 9, {5, 6, 7}},  // past it: unchanged
      {{5}, 0, {}},
      {{}, 0, {}},
  };
  for (const Case& c : cases) {
    Pile p;
    for (CardId id : c.before) pile_append(p, id);
    pile_remove_at(p, c.remove_at);
    EXPECT_EQ(cards_of(p), c.after);
  }
}

TEST(Pile, AppendStopsAtCapacity) {
  Pile p;
  for (int i = 0; i < kPileCapacity + 3; ++i) pile_append(p, 7);
  EXPECT_EQ(pile_length(p), kPileCapacity);
}

TEST(Pile, InsertTopAndRemoveFirst) {
  Pile p;
  set_pile(p, {1, 2});
  pile_insert_top(p, 9);
  EXPECT_EQ(cards_of(p), (Cards{9, 1, 2}));
  pile_remove_first(p);
  EXPECT_EQ(cards_of(p), (Cards{1, 2}));
}

TEST(Pile, SortIsAscending) {
  Pile p;
  set_pile(p, {7, 3, 7, 1});
  pile_sort(p);
  EXPECT_EQ(cards_of(p), (Cards{1, 3, 7, 7}));
}

// Piles sorted up to a card out of place anywhere around the blocks of eight
// the sort checks at once, with stale cards past the end that must not
// count; and piles at the capacity.
TEST(Pile, SortFindsEveryCardOutOfPlace) {
  std::mt19937 rng(7);
  for (int n : {0, 1, 2, 7, 8, 9, 10, 16, 17, 18, 40, 491, 492, 499, 500}) {
    for (int trial = 0; trial < 30; ++trial) {
      Pile p;
      Cards cards;
      for (int i = 0; i < n; ++i) cards.push_back(static_cast<CardId>(rng() % 53));
      std::sort(cards.begin(), cards.end());
      if (n > 1 && trial > 0) std::swap(cards[rng() % n], cards[rng() % n]);
      put(p, cards);
      if (n < kPileCapacity) {  // a stale card past the end, below them all
        pile_append(p, -1);
        pile_remove_at(p, n);
      }
      pile_sort(p);
      std::sort(cards.begin(), cards.end());
      ASSERT_EQ(cards_of(p), cards) << n << " cards, trial " << trial;
    }
  }
}

// A search level puts back only the piles whose version moved since it saved
// them: every change to the cards must move it, and a sort that finds the
// pile in order must not (the search sorts the piles at every position).
TEST(Pile, EveryChangeMovesTheVersionAndNothingElseDoes) {
  std::mt19937_64 rng(3);
  struct Case {
    const char* what;
    Cards start;
    void (*act)(Pile&, std::mt19937_64&);
    bool changes;
  };
  const Cards sorted = {1, 3, 5, 7};
  const Case cases[] = {
      {"append", sorted, [](Pile& p, std::mt19937_64&) { pile_append(p, 9); }, true},
      {"remove", sorted, [](Pile& p, std::mt19937_64&) { pile_remove_at(p, 1); }, true},
      {"insert on top", sorted, [](Pile& p, std::mt19937_64&) { pile_insert_top(p, 9); }, true},
      {"clear", sorted, [](Pile& p, std::mt19937_64&) { pile_clear(p); }, true},
      {"shuffle", sorted, [](Pile& p, std::mt19937_64& r) { pile_shuffle(p, r); }, true},
      {"sort out of order", {3, 1, 5, 7}, [](Pile& p, std::mt19937_64&) { pile_sort(p); }, true},
      {"sort in order", sorted, [](Pile& p, std::mt19937_64&) { pile_sort(p); }, false},
      {"remove past the end", sorted, [](Pile& p, std::mt19937_64&) { pile_remove_at(p, 40); },
       false},
      {"set a card", sorted, [](Pile& p, std::mt19937_64&) { pile_set(p, 0, 2); }, true},
      {"set past the end", sorted, [](Pile& p, std::mt19937_64&) { pile_set(p, 4, 2); }, false},
      {"assign", sorted, [](Pile& p, std::mt19937_64&) { pile_assign(p, p.begin() + 1, 2); }, true},
      {"move the top away", sorted,
       [](Pile& p, std::mt19937_64&) {
         Pile to;
         EXPECT_EQ(pile_move_top(p, to, 9), 4);
       },
       true},
      {"find", sorted, [](Pile& p, std::mt19937_64&) { (void)pile_find(p, 5); }, false},
  };
  for (const Case& c : cases) {
    Pile p;
    put(p, c.start);
    const auto before = p.version();
    c.act(p, rng);
    EXPECT_EQ(p.version() != before, c.changes) << c.what;
    EXPECT_TRUE(!p.known_sorted() || std::is_sorted(p.begin(), p.end())) << c.what;
  }
}

// The search sorts the piles of every position; a pile it sorted is not read
// again until a change may have broken the order. Taking a card out cannot.
TEST(Pile, SortIsRememberedUntilTheOrderMayChange) {
  Pile p;
  put(p, {7, 3, 5});
  EXPECT_FALSE(p.known_sorted());
  pile_sort(p);
  EXPECT_TRUE(p.known_sorted());
  pile_remove_at(p, 1);
  EXPECT_TRUE(p.known_sorted());
  pile_append(p, 1);
  EXPECT_FALSE(p.known_sorted());
  pile_sort(p);
  EXPECT_EQ(cards_of(p), (Cards{1, 3, 7}));
}

TEST(Pile, FindEitherGivesTheFirstOfTwoCards) {
  struct Case {
    Cards pile;
    int found;
  };
  const Case cases[] = {
      {{}, -1},
      {{5, 6}, -1},
      {{5, 2, 1}, 1},
      {{5, 1, 2}, 1},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 10},  // past the first eight
      {{0, 0, 0, 0, 0, 0, 0, 1}, 7},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, 16},
  };
  for (const Case& c : cases) {
    Pile p;
    Cards with_stale = c.pile;
    with_stale.push_back(1);  // past the end once removed: not found
    put(p, with_stale);
    pile_remove_at(p, static_cast<int>(c.pile.size()));
    EXPECT_EQ(pile_find_either(p, 1, 2), c.found) << testing::PrintToString(c.pile);
  }
}

TEST(Pile, ShuffleKeepsTheCardsAndTheirCount) {
  std::mt19937_64 rng(3);
  Pile p;
  set_pile(p, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 42});
  pile_remove_at(p, 12);  // 42 stays beyond the end, and must stay untouched
  pile_shuffle(p, rng);
  Cards got = cards_of(p);
  EXPECT_NE(got, (Cards{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (Cards{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(*p.end(), 42);
}

TEST(Pile, ShuffleOfNoneOrOneCardChangesNothing) {
  std::mt19937_64 rng(3);
  Pile empty, one;
  set_pile(one, {8});
  pile_shuffle(empty, rng);
  pile_shuffle(one, rng);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(cards_of(one), Cards{8});
}

Cards shuffled(std::uint64_t seed, int shuffles) {
  std::mt19937_64 rng(seed);
  Pile p;
  for (CardId id = 0; id < 40; ++id) pile_append(p, id);
  for (int i = 0; i < shuffles; ++i) pile_shuffle(p, rng);
  return cards_of(p);
}

TEST(Pile, SeededShufflesReplayAndSeedsDiffer) {
  EXPECT_EQ(shuffled(11, 3), shuffled(11, 3));
  EXPECT_NE(shuffled(11, 3), shuffled(12, 3));
  // Back-to-back shuffles from one generator are not the same permutation.
  EXPECT_NE(shuffled(11, 1), shuffled(11, 2));
}

TEST(Pile, ShuffleIsUniformOverThreeCards) {
  std::mt19937_64 rng(5);
  std::map<Cards, int> seen;
  for (int i = 0; i < 6000; ++i) {
    Pile p;
    set_pile(p, {0, 1, 2});
    pile_shuffle(p, rng);
    ++seen[cards_of(p)];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

// A seat past the four rows is said and reads as empty: nothing is read
// beyond the piles.
TEST(PlayerPile, LengthReportsASeatBeyondTheBoard) {
  test::Table t(2);
  EXPECT_EQ(pile_length(t.g, t.g.hand, kSeatRows), 0);
  EXPECT_EQ(t.board.messages, std::vector<std::string>{"Index: 4"});
  EXPECT_EQ(pile_length(t.g, t.g.hand, -1), 0);
  EXPECT_EQ(t.board.messages.size(), 2u);
  set_pile(t.g.hand[3], {1, 2, 3});
  EXPECT_EQ(pile_length(t.g, t.g.hand, 3), 3);
  EXPECT_EQ(t.board.messages.size(), 2u);
}

TEST(PlayerPile, LengthReportsAPileBeyondFourHundred) {
  test::Table t(2);
  for (int i = 0; i < 402; ++i) pile_append(t.g.discard[1], 4);
  set_pile(t.g.hand[1], {1});
  EXPECT_EQ(pile_length(t.g, t.g.discard, 1), 402);
  const std::vector<std::string> once{"Blown up... looking for index 1", "Hand size: 1",
                                      "Discard size: 402", "Deck size: 0"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(t.board.messages, twice);
}

TEST(ReadNumber, ReadsLeadingDigitsOnly) {
  struct Case {
    const char* text;
    int want;
  };
  const Case cases[] = {{"90", 90}, {" 2 ", 2},   {"-5", -5},       {"abc", 0},
                        {"", 0},    {"12ab", 12}, {"99999", 32767}, {"-99999", -32768}};
  for (const Case& c : cases) EXPECT_EQ(read_number(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace zarnith
