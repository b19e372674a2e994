#include "state/record.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/ply_record.h"
#include "ai/search_book.h"
#include "support/table.h"

namespace zarnith {
namespace {

using Values = std::vector<int>;

Values record_of(const Game& g) {
  StateRecord s;
  const int n = save_state(g, s);
  return Values(s.values.begin(), s.values.begin() + n);
}

Values tail(const Values& v, std::size_t from) { return Values(v.begin() + from, v.end()); }

void add_pile(Values& out, const Pile& p) {
  out.push_back(p.size());
  out.insert(out.end(), p.begin(), p.end());
}

// Every value a record must carry, read straight from the game, so that a
// round trip can be checked without trusting the record itself.
Values everything(const Game& g) {
  Values out;
  for (int s = 0; s < g.player_count; ++s) {
    for (const PlayerPile* pile : {&g.hand, &g.deck, &g.discard, &g.played, &g.constructs}) {
      add_pile(out, (*pile)[s]);
    }
    for (int k = 0; k <= g.constructs[s].size(); ++k) out.push_back(g.construct_used[s][k]);
    out.push_back(g.honor_points[s]);
  }
  for (int slot = 0; slot < 9; ++slot) out.push_back(g.center_row[slot]);
  add_pile(out, g.banished);
  add_pile(out, g.center_deck);
  for (int v : {g.extra_turns, g.honor_pool, g.turn_runes, g.turn_power, g.game_ending, g.cog_runes,
                g.construct_runes, g.cog_construct_played, g.courier_pending,
                g.wildroot_hero_played, g.monster_defeated, g.runeweaver_stock, g.guard_stock}) {
    out.push_back(v);
  }
  out.push_back(static_cast<int>(g.action_mode));
  return out;
}

// Three seats with something in every pile and every counter.
void make_rich(test::Table& t) {
  using namespace cards;
  t.hand(0, {novice, vesk, maelis})
      .deck(0, {pikeman, novice, dreadblade, novice})
      .discard(0, {judge_of_the_brink})
      .played(0, {mirror_dancer, wraith})
      .constructs(0, {elderbark_rod, tunnelbot}, {2, 1, 3})
      .hand(1, {pikeman})
      .discard(1, {novice, novice, pikeman, ilsen_warden})
      .constructs(1, {prism_lance}, {0, 1})
      .deck(2, {blightmaw})
      .center({vesk, kNoCard, deep_kraken, maelis, dreadblade, grovekeepers})
      .center_deck({gloomfang, herald_of_ruin, archive_keeper})
      .banished({novice, blightmaw});
  Game& g = t.g;
  g.honor_points = {4, 2, 11};
  g.extra_turns = 1;
  g.honor_pool = 37;
  g.turn_runes = 3;
  g.turn_power = 6;
  g.game_ending = 1;
  g.cog_runes = 2;
  g.construct_runes = 1;
  g.cog_construct_played = 1;
  g.courier_pending = 1;
  g.wildroot_hero_played = 1;
  g.monster_defeated = 1;
  g.runeweaver_stock = 27;
  g.guard_stock = 12;
  g.action_mode = ActionMode::deep_kraken;
}

// Empties every pile and puts every counter at a value the rich position
// does not use.
void clear_position(Game& g) {
  for (int s = 0; s < kSeatRows; ++s) {
    for (PlayerPile* pile : {&g.hand, &g.deck, &g.discard, &g.played, &g.constructs}) {
      pile_clear((*pile)[s]);
    }
    g.construct_used[s].fill(0);
    g.honor_points[s] = 0;
  }
  for (int slot = 0; slot < 6; ++slot) g.center_row[slot] = kNoCard;
  pile_clear(g.banished);
  pile_clear(g.center_deck);
  for (std::int16_t* v : {&g.extra_turns, &g.turn_runes, &g.turn_power, &g.game_ending,
                          &g.cog_runes, &g.construct_runes, &g.cog_construct_played,
                          &g.courier_pending, &g.wildroot_hero_played, &g.monster_defeated}) {
    *v = 0;
  }
  g.honor_pool = 90;
  g.runeweaver_stock = 30;
  g.guard_stock = 29;
  g.action_mode = ActionMode::waiting;
}

TEST(Record, LayoutOfAnEmptyPosition) {
  test::Table t(2);
  t.g.construct_used[0][0] = 2;  // beside the end of seat 0's constructs: travels too
  t.g.honor_points[1] = 7;
  const Values seat0{0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 2, 0};
  const Values seat1{0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, 7};
  const Values record = record_of(t.g);
  ASSERT_EQ(record.size(), 24u + 9 + 2 + 2 + 13);
  EXPECT_EQ(Values(record.begin(), record.begin() + 12), seat0);
  EXPECT_EQ(Values(record.begin() + 12, record.begin() + 24), seat1);
  // clang-format off
  const Values shared{
      -1, -1, -1, -1, -1, -1, cards::runeweaver, cards::shield_guard, cards::grave_imp,
      0, -1,                                    // banished
      0, -1,                                    // center deck
      0, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 29  // the counters
  };
  // clang-format on
  EXPECT_EQ(tail(record, 24), shared);
}

TEST(Record, PilesAndConstructsAreLengthThenEntriesThenTheEnd) {
  test::Table t(2);
  t.hand(0, {cards::vesk, cards::novice, cards::maelis})
      .constructs(0, {cards::elderbark_rod, cards::tunnelbot}, {3, 1, 2});
  const Values record = record_of(t.g);
  EXPECT_EQ(Values(record.begin(), record.begin() + 5),
            (Values{3, cards::vesk, cards::novice, cards::maelis, -1}));
  // hand (5), deck, discard, played (2 each), then the constructs in pairs
  EXPECT_EQ(Values(record.begin() + 11, record.begin() + 18),
            (Values{2, cards::elderbark_rod, 3, cards::tunnelbot, 1, -1, 2}));
}

TEST(Record, RoundTripLeavesEveryValueAndTheModeUnchanged) {
  test::Table t(3);
  make_rich(t);
  const Values before = everything(t.g);
  StateRecord record;
  const int saved = save_state(t.g, record);
  clear_position(t.g);
  ASSERT_NE(everything(t.g), before);

  EXPECT_EQ(restore_state(t.g, record), saved);
  EXPECT_EQ(everything(t.g), before);
  EXPECT_EQ(t.g.action_mode, ActionMode::deep_kraken);
}

TEST(Record, RecordsAreIndependentAndAShorterRecordIsReadWhole) {
  test::Table t(2);
  make_rich(t);
  const Values rich = everything(t.g);
  StateRecord first, second;
  save_state(t.g, first);
  save_state(t.g, second);
  clear_position(t.g);
  const Values plain = everything(t.g);
  // The first record again, shorter: what the longer one left beyond it
  // must not be read back.
  const int length = save_state(t.g, first);
  make_rich(t);

  EXPECT_EQ(restore_state(t.g, first), length);
  EXPECT_EQ(everything(t.g), plain);
  restore_state(t.g, second);
  EXPECT_EQ(everything(t.g), rich);
}

TEST(Record, ARecordNeverSavedRestoresNothing) {
  test::Table t(2);
  make_rich(t);
  const Values before = everything(t.g);
  EXPECT_EQ(restore_state(t.g, StateRecord{}), 0);
  EXPECT_EQ(everything(t.g), before);
}

// A search's plies: the lower one saved with the other seats as the upper
// one holds them, then a rule reaching across the table, then each ply put
// back in turn, as the search does.
TEST(PlyRecord, EachPlyIsPutBackWhateverChangedBelowIt) {
  test::Table t(3);
  make_rich(t);
  Game& g = t.g;
  SearchBook book;
  other_seat_changes(g);
  const Values top = everything(g);
  save_ply(g, book, 0, 1);
  pile_append(g.hand[0], cards::novice);
  g.turn_power = 2;
  g.action_mode = ActionMode::action;
  const Values below = everything(g);
  save_ply(g, book, 0, 2);

  pile_clear(g.hand[0]);
  other_seat_changes(g);
  pile_clear(g.discard[1]);
  g.honor_points[2] = 40;
  restore_ply(g, book, 2);
  EXPECT_EQ(everything(g), below);

  clear_position(g);
  other_seat_changes(g);
  restore_ply(g, book, 1);
  EXPECT_EQ(everything(g), top);
}

}  // namespace
}  // namespace zarnith
