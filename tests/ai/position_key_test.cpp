#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory_resource>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ai/position_fingerprint.h"
#include "ai/search.h"
#include "ai/seen_states.h"
#include "ai/table_memory.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::Table;
using Cards = std::vector<CardId>;

TEST(StateSignature, ReadsTheHandSortedWritesEveryValueWithABarAndLeavesTheGame) {
  Table t(2);
  t.hand(0, {4, 1, 4}).center({10, 20, 30, 40, 50, 5});
  EXPECT_EQ(position_key_text(t.g, 0), "1|4|4|0|0|0|10|20|30|40|50|5|");
  EXPECT_EQ(cards_of(t.g.hand[0]), (Cards{4, 1, 4}));
}

TEST(StateSignature, CoversPlayedDiscardConstructsAndTurnValuesButNotTheDeck) {
  Table t(3);
  t.hand(1, {9}).played(1, {30, 2}).discard(1, {7, 3}).deck(1, {40, 41});
  t.constructs(1, {25, 38}, {2, 0});
  t.center({10, 20, 30, 40, 50, -1});
  t.g.turn_runes = 12;
  t.g.turn_power = -1;
  t.g.extra_turns = 1;
  t.hand(0, {1, 2, 3}).hand(2, {5});  // other seats are not part of it
  EXPECT_EQ(position_key_text(t.g, 1), "9|2|30|3|7|25|2|38|0|12|-1|1|10|20|30|40|50|-1|");
  EXPECT_EQ(cards_of(t.g.played[1]), (Cards{30, 2}));
  EXPECT_EQ(cards_of(t.g.discard[1]), (Cards{7, 3}));
}

TEST(StateSignature, ACardAtTheEndOfTheHandOrTheStartOfPlayedGivesOneKey) {
  Table a(2), b(2);
  a.hand(0, {3}).played(0, {5});
  b.hand(0, {3, 5});
  EXPECT_EQ(position_key_text(a.g, 0), position_key_text(b.g, 0));
}

// Random position keys over what matters most to the packing: the edges of
// its one-byte range, numbers far outside it, and runs of equal numbers
// around the longest run one token holds. Keys already drawn come back often,
// so that both answers are asked for.
class RandomKeys {
 public:
  std::vector<int> next() {
    if (!drawn_.empty() && rng_() % 3 == 0) return drawn_[rng_() % drawn_.size()];
    static const int values[] = {-32768, -300, -2,  -1,  0,   1,   52,
                                 190,    191,  192, 253, 254, 255, 32767};
    static const int runs[] = {1, 1, 1, 2, 3, 63, 64, 65, 129};
    std::vector<int> key;
    for (unsigned n = rng_() % 4; n > 0; --n) {
      key.insert(key.end(), runs[rng_() % std::size(runs)], values[rng_() % std::size(values)]);
    }
    drawn_.push_back(key);
    return key;
  }

 private:
  std::mt19937 rng_{11};
  std::vector<std::vector<int>> drawn_;
};

std::string text_of(const std::vector<int>& values) {
  std::string s;
  for (int x : values) s += std::to_string(x) + "|";
  return s;
}

zarnith::Fingerprint fingerprint_of(const std::vector<int>& values) {
  FingerprintBuilder key;
  for (int x : values) key.add(static_cast<std::int16_t>(x));
  return key.finish();
}

TEST(Fingerprint, TellsKeysApartAsAListOfTheTextKeysDoes) {
  RandomKeys keys;
  SeenStates seen(std::pmr::new_delete_resource());
  for (int step = 0; step < 3; ++step) {
    seen.clear();
    std::set<std::string> texts;
    // Enough to fill the small table of the newest positions several times
    // over, and to grow the large one.
    for (int i = 0; i < 200000; ++i) {
      const std::vector<int> values = keys.next();
      const bool was_there = !texts.insert(text_of(values)).second;
      ASSERT_EQ(seen.check_and_insert(fingerprint_of(values)), was_there) << text_of(values);
    }
    EXPECT_EQ(seen.size(), texts.size());
  }
}

// Counts what it hands out, from the heap.
class CountingMemory final : public std::pmr::memory_resource {
 public:
  std::size_t held = 0;
  std::size_t largest = 0;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    held += bytes;
    largest = std::max(largest, bytes);
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
    held -= bytes;
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }
};

// The programs put the tables in large pages by handing that memory to their
// players: every table and the filter must draw on the memory their player
// was given, and give it all back.
TEST(SeenStates, TakeTheirMemoryFromThePlayersResource) {
  CountingMemory counting;
  {
    SearchPlayer player(&counting);
    SeenStates& seen = player.book().seen;
    for (int i = 0; i < 300000; ++i) seen.check_and_insert(fingerprint_of({i, i >> 8, 7}));
    EXPECT_GE(counting.held, seen.memory());
    EXPECT_GE(counting.largest, std::size_t{300000} * sizeof(Fingerprint));
    seen.clear();
  }
  EXPECT_EQ(counting.held, 0u);
}

// Resizes a block by moving it, as a system that moves pages does: a new
// block from the heap, the old bytes copied, zeros after them.
class MovingMemory final : public ResizableMemory {
 public:
  int resizes = 0;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }
  void* do_resize(void* block, std::size_t old_bytes, std::size_t new_bytes,
                  std::size_t alignment) override {
    ++resizes;
    auto* moved = static_cast<char*>(do_allocate(new_bytes, alignment));
    std::memcpy(moved, block, std::min(old_bytes, new_bytes));
    if (new_bytes > old_bytes) std::memset(moved + old_bytes, 0, new_bytes - old_bytes);
    do_deallocate(block, old_bytes, alignment);
    return moved;
  }
};

Fingerprint random_fingerprint(std::mt19937_64& rng) { return {rng() | 1, rng() | 1}; }

std::set<std::pair<std::uint64_t, std::uint64_t>> keys_of(const FingerprintTable& table) {
  std::set<std::pair<std::uint64_t, std::uint64_t>> keys;
  table.for_each([&](const Fingerprint& key) { keys.insert({key.a, key.b}); });
  return keys;
}

// A table that grows where its memory lies moves its keys itself, the last
// first, and must end up holding exactly what a table rehashed into a new
// block holds: every key found, no other, whatever run wrapped round the end
// or started far from its home on the way.
TEST(FingerprintTable, HoldsTheSameKeysWhetherItGrowsInPlaceOrIntoANewBlock) {
  for (std::uint64_t seed : {1, 2, 3}) {
    MovingMemory moving;
    CountingMemory copying;
    std::mt19937_64 rng(seed);
    std::vector<Fingerprint> keys(300000);
    for (Fingerprint& key : keys) key = random_fingerprint(rng);
    std::set<std::pair<std::uint64_t, std::uint64_t>> held[2];
    int memory = 0;
    for (std::pmr::memory_resource* resource :
         {static_cast<std::pmr::memory_resource*>(&moving),
          static_cast<std::pmr::memory_resource*>(&copying)}) {
      FingerprintTable table(resource);
      for (const Fingerprint& key : keys) {
        if (!table.contains(key)) table.insert(key);
      }
      table.reserve(keys.size() * 4);  // a growth by four, as a large hand-over may ask
      for (const Fingerprint& key : keys) ASSERT_TRUE(table.contains(key)) << seed;
      for (int i = 0; i < 10000; ++i) ASSERT_FALSE(table.contains(random_fingerprint(rng)));
      EXPECT_EQ(table.size(), keys.size());
      held[memory++] = keys_of(table);
    }
    EXPECT_GT(moving.resizes, 8) << "grew where it lay";
    EXPECT_EQ(held[0], held[1]);
    EXPECT_EQ(held[0].size(), keys.size());
  }
}

// The filter for a table three quarters full: never "surely not" for a key
// it holds, and "maybe" for about one key in forty it does not.
TEST(PresenceFilter, TurnsAwayNearlyEveryKeyItWasNotGiven) {
  std::mt19937_64 rng(9);
  constexpr std::size_t kSlots = std::size_t{1} << 20;
  PresenceFilter filter(std::pmr::new_delete_resource());
  filter.reset(kSlots);
  std::vector<Fingerprint> given(kSlots / 4 * 3);
  for (Fingerprint& key : given) filter.add(key = random_fingerprint(rng));
  for (const Fingerprint& key : given) ASSERT_TRUE(filter.may_hold(key));
  int maybe = 0;
  constexpr int kAsked = 200000;
  for (int i = 0; i < kAsked; ++i) maybe += filter.may_hold(random_fingerprint(rng)) ? 1 : 0;
  EXPECT_LT(maybe, kAsked / 35);
}

// A table keeps the size the last turn needed, giving back what a richer
// turn before had made it take, and works on in its new size.
TEST(FingerprintTable, ClearTakesTheSizeTheLastTurnNeeded) {
  MovingMemory moving;
  CountingMemory copying;
  for (std::pmr::memory_resource* resource : {static_cast<std::pmr::memory_resource*>(&moving),
                                              static_cast<std::pmr::memory_resource*>(&copying)}) {
    std::mt19937_64 rng(7);
    FingerprintTable table(resource);
    for (int i = 0; i < 100000; ++i) table.insert(random_fingerprint(rng));
    ASSERT_EQ(table.slot_count(), 262144u);
    table.clear();
    EXPECT_EQ(table.slot_count(), 262144u) << "a turn as rich may come next";
    std::vector<Fingerprint> few(1000);
    for (Fingerprint& key : few) table.insert(key = random_fingerprint(rng));
    table.clear();
    EXPECT_EQ(table.slot_count(), 2048u);
    EXPECT_EQ(table.size(), 0u);
    for (const Fingerprint& key : few) EXPECT_FALSE(table.contains(key));
    table.clear();
    EXPECT_EQ(table.slot_count(), 2048u) << "nothing stored: nothing learnt";
    for (const Fingerprint& key : few) table.insert(key);
    for (const Fingerprint& key : few) EXPECT_TRUE(table.contains(key));
  }
}

// Numbers come one by one, in runs, as whole piles copied a block at a time,
// and as pairs from two lists; the fingerprint must not depend on how a list
// was handed over.
TEST(Fingerprint, IsTheSameWhicheverRunsTheNumbersCameIn) {
  std::mt19937 rng(5);
  const std::int16_t edges[] = {-32768, -2, -1, 0, 1, 52, 253, 254, 255, 256, 32767};
  for (int trial = 0; trial < 2000; ++trial) {
    std::vector<std::int16_t> list(rng() % 40);
    for (auto& x : list) {
      // Mostly one-byte numbers, as the game's keys are.
      x = rng() % 4 == 0 ? edges[rng() % std::size(edges)] : static_cast<std::int16_t>(rng() % 60);
    }
    FingerprintBuilder one_by_one, whole, in_pieces, as_piles, as_pairs;
    for (std::int16_t x : list) one_by_one.add(x);
    // As constructs come: two lists side by side, and an odd number last.
    std::array<std::int16_t, 32> firsts{}, seconds{};
    const std::size_t pairs = list.size() / 2;
    for (std::size_t j = 0; j < pairs; ++j) {
      firsts[j] = list[2 * j];
      seconds[j] = list[2 * j + 1];
    }
    as_pairs.add_pairs(firsts.data(), seconds.data(), static_cast<int>(pairs), 32);
    if (list.size() % 2 == 1) as_pairs.add(list.back());
    whole.add(list.data(), static_cast<int>(list.size()));
    Pile pile;
    for (std::size_t at = 0; at < list.size();) {
      pile_clear(pile);
      for (std::size_t n = rng() % 20; n > 0 && at < list.size(); --n)
        pile_append(pile, list[at++]);
      as_piles.add(pile);
    }
    for (std::size_t at = 0; at < list.size();) {
      const std::size_t n = std::min<std::size_t>(rng() % 9, list.size() - at);
      in_pieces.add(list.data() + at, static_cast<int>(n));
      at += n;
    }
    const zarnith::Fingerprint f = one_by_one.finish();
    ASSERT_EQ(whole.finish(), f);
    ASSERT_EQ(in_pieces.finish(), f);
    ASSERT_EQ(as_piles.finish(), f);
    ASSERT_EQ(as_pairs.finish(), f);
  }
}

// Lists that a careless cut into chunks would run together: trailing zeros,
// a list one chunk long and one a chunk longer, the ends of the 16-bit range.
TEST(Fingerprint, NearlyAlikeListsDiffer) {
  const std::vector<std::vector<int>> lists = {
      {},      {0},      {0, 0},          {0, 0, 0},          {0, 0, 0, 0}, {1},
      {0, 1},  {1, 0},   {0, 0, 1},       {1, 0, 0},          {-1},         {-1, -1, -1},
      {-1, 0}, {0, -1},  {1, 2, 3},       {1, 2, 3, 0},       {0, 1, 2, 3}, {-32768},
      {32767}, {1, 256}, {-32768, 32767}, {32767, -32768, 0}, {3},          {3, 0, 0, 0}};
  std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
  for (const auto& list : lists) {
    const zarnith::Fingerprint f = fingerprint_of(list);
    EXPECT_NE(f.a, 0u);
    EXPECT_TRUE(seen.insert({f.a, f.b}).second) << text_of(list);
  }
}

TEST(StateSeen, RecordsAPositionOnceAndForgetsItWhenCleared) {
  Table t(2);
  SearchBook book;
  t.hand(0, {4, 1});
  EXPECT_FALSE(state_seen(t.g, book, 0));
  t.hand(0, {1, 4});
  EXPECT_TRUE(state_seen(t.g, book, 0));
  t.g.turn_runes = 1;
  EXPECT_FALSE(state_seen(t.g, book, 0));
  book.seen.clear();
  EXPECT_FALSE(state_seen(t.g, book, 0));
}

// A position built after another must be taken as seen exactly when its text
// key is the same, however the cards were ordered and split among the piles.
TEST(StateSeen, KnowsLongPilesByTheirCardsAsTheTextKeyDoes) {
  struct Position {
    Cards hand, played, discard;
    std::vector<std::int16_t> used;  // of constructs 25, 38, 25, 38, 25 (as many as given)
  };
  const Cards constructs = {25, 38, 25, 38, 25};
  const std::vector<Position> positions = {
      {{1}, {2, 3, 4, 5, 6, 7}, {9, 8, 7, 6, 5, 4, 3}, {0, 0, 0, 0, 0}},
      {{1}, {2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8, 9}, {0, 0, 0, 0, 0}},  // sorted: seen
      {{1}, {2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8, 10}, {0, 0, 0, 0, 0}},
      {{1}, {2, 3, 4, 5, 6}, {7, 3, 4, 5, 6, 7, 8, 9}, {0, 0, 0, 0, 0}},  // played shorter
      {{1, 2}, {3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8, 9}, {0, 0, 0, 0, 0}},  // one key with it
      {{1}, {2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8, 9}, {0, 0, 1, 0, 0}},
      {{1}, {2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8, 9}, {0, 0, 1, 0}},
      {{}, {}, {}, {}},
      {{1}, {2, 3, 4, 5, 6, 7}, {9, 8, 7, 6, 5, 4, 3}, {0, 0, 0, 0, 0}},  // the first again
  };
  Table t(2);
  SearchBook book;
  std::set<std::string> texts;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Position& p = positions[i];
    const auto place = [&] {
      const auto put = [](Pile& pile, const Cards& cards) {
        pile_clear(pile);
        for (CardId c : cards) pile_append(pile, c);
      };
      put(t.g.hand[0], p.hand);
      put(t.g.played[0], p.played);
      put(t.g.discard[0], p.discard);
      put(t.g.constructs[0], Cards(constructs.begin(), constructs.begin() + p.used.size()));
      std::copy(p.used.begin(), p.used.end(), t.g.construct_used[0].begin());
    };
    place();
    const bool text_seen = !texts.insert(position_key_text(t.g, 0)).second;
    place();
    EXPECT_EQ(state_seen(t.g, book, 0), text_seen) << "position " << i;
    EXPECT_TRUE(std::is_sorted(t.g.discard[0].begin(), t.g.discard[0].end())) << "position " << i;
  }
}

}  // namespace
}  // namespace zarnith
