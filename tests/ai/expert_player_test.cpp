// Expert: its choice follows from what its seat can see and its own seed,
// never from a hidden card, the game's generator or how many threads help;
// it leaves the game as it was, and a game with an Expert seat ends.
#include "ai/expert_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ai/candidates.h"
#include "ai/level_players.h"
#include "engine/computer_turn.h"
#include "engine/turn.h"
#include "support/table.h"
#include "support/whole_state.h"

namespace zarnith {
namespace {

using test::AiGame;
using test::cards_of;
using test::WholeState;

ExpertPlan small_plan(int threads = 1) {
  ExpertPlan plan = test::quick_expert_plan();
  plan.threads = threads;
  return plan;
}

using test::MidGame;

void set_cards(Pile& pile, const std::vector<CardId>& cards) {
  pile_assign(pile, cards.data(), static_cast<int>(cards.size()));
}

// What a player in the seat to move could never tell apart: its own deck,
// the center deck and the other seat's hand and deck in another order, and
// another state of the game's generator.
void shuffle_unseen(Game& g, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  const int seat = g.current_player;
  const int other = 1 - seat;
  for (Pile* pile : {&g.deck[seat], &g.center_deck}) {
    std::vector<CardId> cards = cards_of(*pile);
    std::shuffle(cards.begin(), cards.end(), rng);
    set_cards(*pile, cards);
  }
  std::vector<CardId> cards = cards_of(g.hand[other]);
  const std::vector<CardId> deck = cards_of(g.deck[other]);
  cards.insert(cards.end(), deck.begin(), deck.end());
  std::shuffle(cards.begin(), cards.end(), rng);
  const auto in_hand = static_cast<std::ptrdiff_t>(g.hand[other].size());
  set_cards(g.hand[other], {cards.begin(), cards.begin() + in_hand});
  set_cards(g.deck[other], {cards.begin() + in_hand, cards.end()});
  g.rng.seed(seed);
}

// Everything an Expert step shows: its choice and each action's
// continuations and wins.
struct Weighed {
  AiAction chosen;
  std::vector<std::tuple<AiAction, int, double>> candidates;
  friend bool operator==(const Weighed&, const Weighed&) = default;
};

Weighed weigh(ExpertPlayer& expert, Game& g) {
  expert.keep_accounts(true);
  Weighed w;
  w.chosen = expert.choose_action(g);
  for (const StepAccount::Candidate& c : expert.last_account()->candidates) {
    w.candidates.emplace_back(c.action, c.continuations, c.won);
  }
  return w;
}

Weighed weigh(Game& g, const ExpertPlan& plan, std::uint64_t seed = 11) {
  ExpertPlayer expert(std::pmr::get_default_resource(), seed);
  expert.set_plan(plan);
  return weigh(expert, g);
}

// Positions of a few games, each at the start of a turn.
const struct {
  std::uint64_t seed;
  int turns;
} kPositions[] = {{3, 4}, {5, 9}, {8, 14}, {13, 21}};

TEST(ExpertPlayer, NoHiddenCardChangesWhatItWeighsOrChooses) {
  int weighed_steps = 0;
  for (const auto& p : kPositions) {
    MidGame seen(p.seed, p.turns);
    MidGame shuffled(p.seed, p.turns);
    shuffle_unseen(shuffled.g, p.seed * 7 + 1);
    ASSERT_NE(WholeState(seen.g), WholeState(shuffled.g));
    const Weighed w = weigh(seen.g, small_plan());
    EXPECT_EQ(weigh(shuffled.g, small_plan()), w) << "seed " << p.seed;
    if (w.candidates.size() > 1) ++weighed_steps;
  }
  // Not only forced steps: most of these had a choice to weigh.
  EXPECT_GE(weighed_steps, 2);
}

TEST(ExpertPlayer, TheSameSeedTheSameChoiceOnAnyNumberOfThreadsAndTheGameUntouched) {
  // A player that has weighed other positions first weighs this one as a
  // fresh one does: a game resumed or replayed meets the same choices.
  ExpertPlayer used(std::pmr::get_default_resource(), 11);
  used.set_plan(small_plan());
  for (const auto& p : kPositions) {
    MidGame t(p.seed, p.turns);
    const WholeState before(t.g);
    const std::mt19937_64 rng = t.g.rng;
    const Weighed one = weigh(t.g, small_plan(1));
    EXPECT_EQ(WholeState(t.g), before);
    EXPECT_TRUE(t.g.rng == rng);
    EXPECT_EQ(weigh(t.g, small_plan(3)), one) << "seed " << p.seed;
    EXPECT_EQ(weigh(used, t.g), one) << "seed " << p.seed;
  }
}

TEST(ExpertPlayer, AStepWhosePositionsAreSpentStopsAtTheSameDealOnAnyNumberOfThreads) {
  for (const auto& p : kPositions) {
    MidGame t(p.seed, p.turns);
    ExpertPlan one = small_plan(1), three = small_plan(3);
    one.step_positions = three.step_positions = 1;
    const Weighed w = weigh(t.g, one);
    EXPECT_EQ(weigh(t.g, three), w) << "seed " << p.seed;
    // The first few deals are played for every action, and no more.
    for (const auto& c : w.candidates) {
      EXPECT_EQ(std::get<1>(c), std::get<1>(w.candidates.front())) << "seed " << p.seed;
      EXPECT_LT(std::get<1>(c), 8) << "seed " << p.seed;
    }
  }
}

TEST(ExpertPlayer, WhoeverShowsTheThinkingSeesEveryPositionOfTheStep) {
  // The window's indicator reads the game it handed over; the continuations
  // search copies of it, which it never sees.
  MidGame t(5, 9);
  ExpertPlayer expert(std::pmr::get_default_resource(), 11);
  expert.set_plan(small_plan(2));
  const Weighed w = weigh(expert, t.g);
  ASSERT_GT(w.candidates.size(), 1u);
  EXPECT_GT(expert.last_account()->nodes, 0u);
  EXPECT_EQ(t.g.thinking_progress.load(), expert.last_account()->nodes);
}

TEST(ExpertPlayer, AGameWithAnExpertSeatEnds) {
  AiGame t(2, 17);
  t.g.computer_players[0] = &t.levels.expert;
  t.play();
  EXPECT_EQ(t.g.action_mode, ActionMode::review);
}

}  // namespace
}  // namespace zarnith
