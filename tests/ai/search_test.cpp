#include "ai/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ai/candidates.h"
#include "engine/computer_turn.h"
#include "engine/turn.h"
#include "rows.h"
#include "support/table.h"
#include "support/whole_state.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::ComputerToMove;
using test::Table;
using test::WholeState;
using Rows = std::vector<AiAction>;

// The search's own top level, keeping the score the computer step drops.
struct Searched {
  AiAction action;
  double score;
  std::uint64_t nodes;
};

Searched search(Game& g, SearchBook& b) {
  const std::uint64_t before = b.nodes;
  g.simulating = true;
  b.seen.clear();
  b.next_ply = 1;
  AiAction action{};
  const double score = pick_action(g, b, g.current_player, action, 0);
  g.simulating = false;
  return {action, score, b.nodes - before};
}

// The book of the Normal player every seat of a table plays by default.
SearchBook& book(Table& t) { return t.levels.normal.book(); }

// A position dealt at random: for every seat a hand, a deck, a discard pile
// (heroes and constructs: monsters never reach a player's piles) and
// constructs in play with any used value; Runes and Power; a full center row
// over a center deck.
void deal_random_position(Table& t, std::mt19937& rng) {
  auto pick = [&rng](auto fits) {
    CardId c;
    do c = static_cast<CardId>(rng() % kCardCount);
    while (!fits(card(c)));
    return c;
  };
  auto owned = [&] { return pick([](const Card& k) { return !k.is_monster(); }); };
  auto built = [&] { return pick([](const Card& k) { return k.is_construct(); }); };
  auto offered = [&] { return pick([](const Card& k) { return !k.is_base; }); };
  auto fill = [](Pile& p, int n, auto next) {
    pile_clear(p);
    for (int i = 0; i < n; ++i) pile_append(p, next());
  };
  auto upto = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n + 1)); };

  Game& g = t.g;
  const int me = g.current_player;
  for (int s = 0; s < g.player_count; ++s) {
    const auto row = static_cast<std::size_t>(s);
    fill(g.hand[row], s == me ? 1 + upto(3) : 5, owned);
    fill(g.deck[row], upto(6), owned);
    fill(g.discard[row], upto(6), owned);
    fill(g.constructs[row], upto(2), built);
    for (int j = 0; j < g.constructs[row].size(); ++j) {
      g.construct_used[row][static_cast<std::size_t>(j)] = static_cast<std::int16_t>(upto(1));
    }
  }
  // Nothing forced at the top, so that every position is searched; forced
  // actions still come up below it, from the cards drawn and bought.
  auto to_decide = [&] {
    return pick(
        [](const Card& k) { return !k.is_monster() && !k.is_construct() && !k.decisionless; });
  };
  Pile& hand = g.hand[static_cast<std::size_t>(me)];
  for (int i = 0; i < hand.size(); ++i) {
    if (card(hand[i]).decisionless || card(hand[i]).is_construct()) pile_set(hand, i, to_decide());
  }
  for (int j = 0; j < g.constructs[static_cast<std::size_t>(me)].size(); ++j) {
    if (card(g.constructs[static_cast<std::size_t>(me)][j]).decisionless) {
      g.construct_used[static_cast<std::size_t>(me)][static_cast<std::size_t>(j)] = 1;
    }
  }
  for (int s = 0; s < 6; ++s) g.center_row[static_cast<std::size_t>(s)] = offered();
  fill(g.center_deck, 20, offered);
  fill(g.banished, upto(3), offered);
  g.turn_runes = static_cast<std::int16_t>(upto(6));
  g.turn_power = static_cast<std::int16_t>(upto(6));
  g.honor_pool = static_cast<std::int16_t>(10 + upto(60));
  g.runeweaver_stock = static_cast<std::int16_t>(upto(2));
  g.guard_stock = static_cast<std::int16_t>(upto(2));
}

// Many seeded positions, two to four seats, with and without the person.
template <typename Check>
void for_random_positions(int count, Check check) {
  for (int seed = 1; seed <= count; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(static_cast<unsigned>(seed));
    ComputerToMove t(2 + seed % 3, static_cast<std::uint64_t>(seed));
    if (seed % 2 == 0) t.computers_only();
    deal_random_position(t, rng);
    check(t);
  }
}

TEST(Search, LeavesEveryPileAndValueAsItFoundThem) {
  for_random_positions(150, [](Table& t) {
    const WholeState before(t.g);
    const Searched s = search(t.g, book(t));
    EXPECT_EQ(WholeState(t.g), before);
    EXPECT_EQ(book(t).next_ply, 1);
    EXPECT_GT(s.nodes, 0u);
  });
}

// Whatever a level makes of a position, it picks one of the actions the
// search would try (or the forced one) and leaves the game as it was.
TEST(Levels, ChooseALegalActionAndLeaveEverythingAsTheyFoundIt) {
  for (Level level : kLevels) {
    SCOPED_TRACE(level_name(level));
    for_random_positions(60, [level](Table& t) {
      // Expert's continuations from made-up positions play whole games: a
      // few short ones show the same, in a fraction of the time.
      ExpertPlan plan = test::quick_expert_plan();
      plan.step_positions = 20'000;
      plan.continuation_bound = {2'000, 10'000};
      t.levels.expert.set_plan(plan);
      const WholeState before(t.g);
      const int seat = t.g.current_player;
      CandidateList legal;
      AiAction forced{};
      if (forced_action(t.g, seat, forced)) {
        legal.push_back(forced);
      } else {
        center_candidates(t.g, seat, legal);
        hand_candidates(t.g, seat, legal);
        construct_candidates(t.g, seat, legal);
        legal.push_back(end_row());
      }
      const AiAction chosen = t.levels.of(level).choose_action(t.g);
      EXPECT_NE(std::find(legal.begin(), legal.end(), chosen), legal.end());
      EXPECT_EQ(WholeState(t.g), before);
      // Hard's way of scoring stays with Hard.
      EXPECT_EQ(book(t).line_score, nullptr);
    });
  }
}

TEST(Levels, EachSeatPlaysAtItsOwnLevel) {
  // With Runes for one card and the whole game ahead, Easy takes the
  // Runeweaver for its two printed Runes and Hard for the Runes it will bring
  // in every hand to come; Normal prefers the Ilsen Acolyte's three Honor.
  // (Expert's choice comes from games played on, not from a rule to read.)
  for (Level level : {Level::easy, Level::normal, Level::hard}) {
    ComputerToMove t;
    t.center({cards::ilsen_acolyte}).center_deck({cards::fiendbane});
    t.g.turn_runes = 3;
    t.g.computer_players[1] = &t.levels.of(level);
    const AiAction expected = level == Level::normal ? take(0) : take(6);
    EXPECT_EQ(computer_choice(t.g), expected) << level_name(level);
  }
}

// A search asked to stop part of the way through unwinds at once and leaves
// the game as it found it, the random generator included.
TEST(Search, AStoppedSearchLeavesTheGameAsItWas) {
  int stopped = 0;
  for_random_positions(60, [&stopped](Table& t) {
    const WholeState before(t.g);
    const std::mt19937_64 rng = t.g.rng;
    int keys = 0;
    Game* g = &t.g;
    book(t).seen_check = [g, &keys](const std::string&) {
      if (++keys == 20) g->stop_thinking = true;
      return false;
    };
    search_action(t.g, book(t));
    if (keys < 20) return;  // a turn too short to be stopped
    ++stopped;
    EXPECT_TRUE(book(t).stopped);
    EXPECT_EQ(WholeState(t.g), before);
    EXPECT_EQ(t.g.rng, rng);
    EXPECT_EQ(book(t).next_ply, 1);
    EXPECT_FALSE(t.g.simulating);
  });
  EXPECT_GT(stopped, 20);
}

// A step that reaches its bound, of either kind, stops looking at once, puts
// every ply back and takes the best line found by then: a legal action, the
// same on every run. A bound the step does not reach changes nothing.
TEST(Search, ABoundedStepTakesTheBestLineFoundAndLeavesTheGameAsItWas) {
  struct Case {
    const char* what;
    SearchBound bound;
  };
  const Case cases[] = {{"visited", {300, UINT64_MAX}}, {"kept", {UINT64_MAX, 40}}};
  int bounded = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_random_positions(40, [&](Table& t) {
      const WholeState before(t.g);
      const std::mt19937_64 dice = t.g.rng;
      SearchPlayer exact;
      exact.set_bound(SearchBound::none());
      const AiAction best = exact.choose_action(t.g);
      t.g.rng = dice;

      SearchPlayer player;
      player.keep_accounts(true);
      player.set_bound(c.bound);
      const AiAction chosen = player.choose_action(t.g);
      EXPECT_EQ(WholeState(t.g), before);
      const StepAccount& account = player.book().account;
      EXPECT_EQ(account.bound_reached, player.book().bound_reached);
      if (!account.bound_reached) {
        EXPECT_EQ(chosen, best) << "a bound not reached changes nothing";
        return;
      }
      ++bounded;
      EXPECT_LE(account.nodes, c.bound.visited);
      EXPECT_LE(player.book().seen.size(), c.bound.kept);
      EXPECT_NE(std::find_if(account.candidates.begin(), account.candidates.end(),
                             [&](const auto& x) { return x.action == chosen; }),
                account.candidates.end());
      t.g.rng = dice;
      EXPECT_EQ(player.choose_action(t.g), chosen) << "the same bound, the same choice";
    });
  }
  EXPECT_GT(bounded, 20);
}

TEST(Search, ChoosesAsAPlainListOfTextKeysWould) {
  int compared = 0;
  for_random_positions(300, [&compared](Table& t) {
    // Blightmaw's reward steals at random even inside a search: both
    // searches draw the same numbers.
    const std::mt19937_64 dice = t.g.rng;
    const Searched fast = search(t.g, book(t));
    const std::size_t positions = book(t).seen.size();
    // The plain list is scanned from the start for every position: keep to
    // the searches it can repeat in reasonable time.
    if (positions > 500) return;
    ++compared;
    t.g.rng = dice;

    std::vector<std::string> keys;
    book(t).seen_check = [&keys](const std::string& key) {
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
      keys.push_back(key);
      return false;
    };
    const Searched plain = search(t.g, book(t));
    EXPECT_EQ(plain.action, fast.action);
    EXPECT_EQ(plain.score, fast.score);
    EXPECT_EQ(plain.nodes, fast.nodes);
    EXPECT_EQ(keys.size(), positions);
  });
  EXPECT_GT(compared, 200);
}

TEST(Search, AForcedActionAtTheTopIsTakenWithoutSearching) {
  ComputerToMove t;
  t.hand(1, {cards::cogwright_acolyte, cards::vesk, cards::dusk_ember});
  t.g.turn_runes = 5;
  t.center({cards::fiendbane});
  const Searched s = search(t.g, book(t));
  EXPECT_EQ(s.action, play(2));
  EXPECT_EQ(s.nodes, 0u);
}

TEST(Search, BelowTheTopAForcedActionIsTheOnlyRowAndKeepsTheOption) {
  ComputerToMove t;
  t.hand(1, {cards::cogwright_acolyte, cards::vesk});
  t.g.simulating = true;
  AiAction action = play(0, 1);
  pick_action(t.g, book(t), 1, action, 1);
  t.g.simulating = false;
  EXPECT_EQ(book(t).candidates[1], (Rows{play(1, 1)}));
}

TEST(Search, ListsOffersThenHandThenConstructsThenTheEnd) {
  ComputerToMove t;
  t.hand(1, {cards::glyph_werebeast, cards::cogwright_acolyte});
  t.constructs(1, {cards::dusk_ember, cards::prism_lance}, {1, 0});
  t.center({cards::fiendbane, cards::vesk, cards::wailing_wisp});
  t.g.turn_runes = 3;
  t.g.turn_power = 2;
  search(t.g, book(t));
  EXPECT_EQ(book(t).candidates[0], (Rows{take(1), take(6), take(7), take(8), play(0), play(1, 0),
                                         play(1, 1), use(1), end_row()}));
}

TEST(Search, WithNothingToDoTheSeatEndsItsActions) {
  ComputerToMove t;
  t.center({cards::fiendbane});
  const Searched s = search(t.g, book(t));
  EXPECT_EQ(s.action, end_row());
  EXPECT_EQ(book(t).candidates[0], (Rows{end_row()}));

  start_turn(t.g);
  EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_TRUE(t.board.continue_visible);
}

TEST(Search, EqualScoresGoToTheEarliestRow) {
  // Two Vesks on offer and Runes for one: either purchase leads to the same
  // score, and the first slot is taken.
  ComputerToMove t;
  t.center({cards::vesk, cards::vesk}).center_deck({cards::fiendbane, cards::fiendbane});
  t.g.turn_runes = 3;
  const Searched s = search(t.g, book(t));
  EXPECT_EQ(s.action, take(0));
}

TEST(Search, ABetterLaterRowWins) {
  // A Shield Guard (Power density 2) is worth more than a Wildroot Acolyte
  // to a seat that owns nothing else.
  ComputerToMove t;
  t.center({cards::wildroot_acolyte}).center_deck({cards::fiendbane});
  t.g.turn_runes = 2;
  const Searched s = search(t.g, book(t));
  EXPECT_EQ(book(t).candidates[0], (Rows{take(0), take(7), end_row()}));
  EXPECT_EQ(s.action, take(7));
}

TEST(Search, TakesTheHonorThatBringsThePoolDownTo15) {
  // Were the line that empties the pool to 15 scored by its Honor alone, it
  // would lose to simply stopping, and a game of computer seats would never
  // end. Every line of a search is scored by the rule the pool started with.
  ComputerToMove t;
  t.discard(1, {cards::maelis});
  t.g.honor_pool = 16;
  t.g.turn_power = 2;
  EXPECT_EQ(search(t.g, book(t)).action, take(kStockImpSlot));

  // Once the pool is down to 15 the seat counts Honor alone, and still takes it.
  t.g.honor_pool = 15;
  EXPECT_EQ(search(t.g, book(t)).action, take(kStockImpSlot));
}

TEST(Search, AnUsedHourglassDueEveryTurnDoesNotStallTheSeat) {
  // Using it again would do nothing; the search weighs the turn instead.
  ComputerToMove t;
  t.constructs(1, {cards::hourglass_of_echoes}, {1});
  t.g.honor_pool = 9;
  const Searched s = search(t.g, book(t));
  EXPECT_EQ(s.action, end_row());
}

TEST(Search, BadDepthIsReportedOncePerRowOutsideASearch) {
  // The person's turn, so that carrying the row out for real stops at once.
  Table t(2);
  t.hand(0, {cards::novice});
  AiAction action{};
  pick_action(t.g, book(t), 0, action, 1);
  EXPECT_EQ(t.board.messages, std::vector<std::string>{"bad depth in pick_action"});
}

TEST(HandCandidates, RefusesWhatTheRulesRefuseAComputerSeat) {
  ComputerToMove t;
  t.hand(1, {cards::cogwright_acolyte, cards::mirror_dancer, cards::judge_of_the_brink,
             cards::archive_keeper, cards::cogwright_acolyte, cards::grovekeepers});
  // Nothing costing 3 or less on offer, so Grovekeepers has nothing to take.
  t.g.center_row[kStockRuneweaverSlot] = kNoCard;
  t.g.center_row[kStockGuardSlot] = kNoCard;
  Rows list;
  hand_candidates(t.g, 1, list);
  EXPECT_EQ(list, (Rows{play(0, 0), play(0, 1), play(4, 0), play(4, 1)}));
}

TEST(CenterCandidates, WhatTheSeatCanPayForAndMayTake) {
  struct Case {
    const char* what;
    std::vector<CardId> row;
    int runes, power, runeweavers, guards;
    Rows rows;
  };
  using namespace cards;
  const Case cases[] = {
      {"a hero costing exactly the Runes",
       {vesk, cards::fiendbane},
       3,
       0,
       30,
       29,
       {take(0), take(6), take(7)}},
      {"a monster needing exactly the Power",
       {cards::wailing_wisp, cinder_sprite},
       0,
       3,
       30,
       29,
       {take(0), take(1), take(8)}},
      {"empty stocks are passed over, Grave Imp has none", {}, 5, 2, 0, 0, {take(8)}},
      {"an empty Shield Guard stock alone", {}, 3, 0, 30, 0, {take(6)}},
      {"cards a computer seat never takes",
       {mirror_dancer, judge_of_the_brink, archive_keeper},
       9,
       0,
       0,
       0,
       {}},
      {"empty center slots offer nothing", {kNoCard, vesk, kNoCard}, 3, 0, 0, 0, {take(1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComputerToMove t;
    std::size_t i = 0;
    for (CardId id : c.row) t.g.center_row[i++] = id;
    t.g.turn_runes = static_cast<std::int16_t>(c.runes);
    t.g.turn_power = static_cast<std::int16_t>(c.power);
    t.g.runeweaver_stock = static_cast<std::int16_t>(c.runeweavers);
    t.g.guard_stock = static_cast<std::int16_t>(c.guards);
    Rows list;
    center_candidates(t.g, 1, list);
    EXPECT_EQ(list, c.rows);
  }
}

}  // namespace
}  // namespace zarnith
