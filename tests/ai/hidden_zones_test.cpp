// What each level sees of the hidden cards, as a table: for every level (and
// the hint) and every hidden zone, whether putting that zone's cards in
// another order may change the action the level chooses. Where the table
// says it may not, no order tried on the sample positions changes it; where
// it says it may, the level's search meets the real game there (docs/
// tournaments.md), and the bench signature pins what it then chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ai/candidates.h"
#include "ai/hint.h"
#include "ai/level_players.h"
#include "engine/computer_turn.h"
#include "engine/turn.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::AiGame;
using test::cards_of;

enum class Zone { center_deck, other_hand, other_deck, own_deck };
constexpr Zone kZones[] = {Zone::center_deck, Zone::other_hand, Zone::other_deck, Zone::own_deck};

const char* zone_name(Zone z) {
  switch (z) {
    case Zone::center_deck:
      return "the center deck's order";
    case Zone::other_hand:
      return "another seat's hand";
    case Zone::other_deck:
      return "another seat's deck order";
    case Zone::own_deck:
      return "the seat's own deck order";
  }
  return "";
}

// The hint is the search in the person's seat, on a copy that knows no more
// than he does.
enum class Chooser { easy, normal, hard, expert, hint };

struct Row {
  Chooser chooser;
  const char* name;
  // Whether permuting the zone may change the choice, by kZones' order.
  bool may[4];
};

// Easy chooses from what lies open. Normal and Hard search on the game
// itself: a line refills the center row from the real center deck, a
// Blightmaw line steals the real card of the other hand, and a line that
// draws draws the real next card of the seat's own deck; no line reaches
// another seat's deck (a seat only ever draws from its own). Expert and the
// hint think on a copy whose unseen cards are first put in an order that
// tells nothing. Measured on 300 positions (the disabled test below): the
// center deck changed Normal's choice in 31 and Hard's in 32, the own deck
// Normal's in 4 and Hard's in 2 of 267, the other hand Normal's in 1 of 299
// and Hard's in none; nothing else changed anything.
constexpr Row kRows[] = {
    {Chooser::easy, "Easy", {false, false, false, false}},
    {Chooser::normal, "Normal", {true, true, false, true}},
    {Chooser::hard, "Hard", {true, true, false, true}},
    {Chooser::expert, "Expert", {false, false, false, false}},
    {Chooser::hint, "the hint", {false, false, false, false}},
};

// A 2-player game between Normal seats after some turns, at the next seat's
// first step that is not forced.
using Position = test::MidGame;

// Positions of a few games; few, for the searching levels are slow under
// the sanitizers.
const struct {
  std::uint64_t seed;
  int turns;
} kPositions[] = {{3, 4}, {5, 9}, {8, 14}};

Pile& zone_pile(Game& g, Zone zone) {
  const int seat = g.current_player;
  const int other = 1 - seat;
  switch (zone) {
    case Zone::center_deck:
      return g.center_deck;
    case Zone::other_hand:
      return g.hand[other];
    case Zone::other_deck:
      return g.deck[other];
    case Zone::own_deck:
      break;
  }
  return g.deck[seat];
}

// Puts the zone's cards in another order; false when every order is the
// same (fewer than two different cards).
bool permute(Game& g, Zone zone, std::uint64_t seed) {
  Pile& pile = zone_pile(g, zone);
  const std::vector<CardId> before = cards_of(pile);
  std::vector<CardId> cards = before;
  std::mt19937_64 rng(seed);
  for (int tries = 0; tries < 8 && cards == before; ++tries)
    std::shuffle(cards.begin(), cards.end(), rng);
  if (cards == before) return false;
  pile_assign(pile, cards.data(), static_cast<int>(cards.size()));
  return true;
}

// The chooser's action, in words.
std::string choice(Position& p, Chooser chooser) {
  Game& g = p.g;
  if (chooser == Chooser::hint) {
    const int person = g.human_seat;
    g.human_seat = g.current_player;
    const Hint hint = find_hint(g);
    g.human_seat = person;
    return hint.steps.empty() ? std::string("none") : hint.steps.front().chosen.text;
  }
  const Level level = chooser == Chooser::easy     ? Level::easy
                      : chooser == Chooser::normal ? Level::normal
                      : chooser == Chooser::hard   ? Level::hard
                                                   : Level::expert;
  const AiAction a = p.levels.of(level).choose_action(g);
  return std::to_string(static_cast<int>(a.kind)) + " " + std::to_string(a.index) + " " +
         std::to_string(a.option);
}

TEST(HiddenZones, EachLevelSeesOnlyWhatTheTableSays) {
  int permuted = 0;
  for (const auto& at : kPositions) {
    Position p(at.seed, at.turns);
    const GameState start = p.g;
    const std::mt19937_64 rng = p.g.rng;
    for (const Row& row : kRows) {
      const std::string chosen = choice(p, row.chooser);
      for (std::size_t z = 0; z < std::size(kZones); ++z) {
        if (row.may[z]) continue;  // the search meets the real game: the signature pins it
        SCOPED_TRACE(testing::Message()
                     << row.name << ", " << zone_name(kZones[z]) << ", seed " << at.seed);
        static_cast<GameState&>(p.g) = start;
        p.g.rng = rng;
        if (!permute(p.g, kZones[z], at.seed * 31 + z)) continue;
        ++permuted;
        EXPECT_EQ(choice(p, row.chooser), chosen);
      }
      static_cast<GameState&>(p.g) = start;
      p.g.rng = rng;
    }
  }
  // Most zones held cards to put in another order.
  EXPECT_GE(permuted, 30);
}

// Where the table says a zone may change a choice, a sample position shows
// it does (Hard's own search meets the other hand as Normal's does, but none
// of the positions measured below happened to show it).
TEST(HiddenZones, WhereTheTableSaysMayAPositionShowsIt) {
  const struct {
    Chooser chooser;
    std::size_t zone;  // in kZones
    std::uint64_t seed;
  } witnesses[] = {
      {Chooser::normal, 0, 4}, {Chooser::normal, 1, 95}, {Chooser::normal, 3, 18},
      {Chooser::hard, 0, 4},   {Chooser::hard, 3, 120},
  };
  for (const auto& w : witnesses) {
    const Row& row = kRows[static_cast<std::size_t>(w.chooser)];
    SCOPED_TRACE(testing::Message()
                 << row.name << ", " << zone_name(kZones[w.zone]) << ", seed " << w.seed);
    EXPECT_TRUE(row.may[w.zone]);
    Position p(w.seed, 3 + static_cast<int>(w.seed % 17));
    const GameState start = p.g;
    const std::mt19937_64 rng = p.g.rng;
    const std::string chosen = choice(p, w.chooser);
    // The search's lines draw on the game's generator: each choice is made
    // from the same one.
    static_cast<GameState&>(p.g) = start;
    p.g.rng = rng;
    ASSERT_TRUE(permute(p.g, kZones[w.zone], w.seed * 31 + w.zone));
    EXPECT_NE(choice(p, w.chooser), chosen);
  }
}

// The measurement behind the table, on many more positions: how often
// permuting each zone changed each level's choice. Slow; run it by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*Measure*'.
TEST(HiddenZones, DISABLED_MeasureHowOftenEachZoneChangesEachChoice) {
  int changed[std::size(kRows)][std::size(kZones)] = {};
  int tried[std::size(kRows)][std::size(kZones)] = {};
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Position p(seed, 3 + static_cast<int>(seed % 17));
    if (p.g.action_mode != ActionMode::action) continue;
    const GameState start = p.g;
    const std::mt19937_64 rng = p.g.rng;
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
      const std::string chosen = choice(p, kRows[r].chooser);
      for (std::size_t z = 0; z < std::size(kZones); ++z) {
        static_cast<GameState&>(p.g) = start;
        p.g.rng = rng;
        if (!permute(p.g, kZones[z], seed * 31 + z)) continue;
        ++tried[r][z];
        if (choice(p, kRows[r].chooser) != chosen) {
          if (changed[r][z] == 0)
            std::printf("first change: %s, %s, seed %llu\n", kRows[r].name, zone_name(kZones[z]),
                        static_cast<unsigned long long>(seed));
          ++changed[r][z];
        }
      }
      static_cast<GameState&>(p.g) = start;
      p.g.rng = rng;
    }
  }
  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    for (std::size_t z = 0; z < std::size(kZones); ++z) {
      std::printf("%-8s %-28s changed %d of %d\n", kRows[r].name, zone_name(kZones[z]),
                  changed[r][z], tried[r][z]);
    }
  }
}

}  // namespace
}  // namespace zarnith
