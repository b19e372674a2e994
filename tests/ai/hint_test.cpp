// The hint: the search's line in the person's seat, which stops where
// something hidden would come to light, tells nothing the person cannot see,
// and leaves the game (its generator included) exactly as it was.
#include "ai/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/clicks.h"
#include "engine/turn.h"
#include "support/table.h"
#include "support/whole_state.h"

namespace zarnith {
namespace {

using test::Dealt;
using test::Table;
using test::WholeState;

std::vector<std::string> line_of(const Hint& hint) {
  std::vector<std::string> line;
  for (const ExplainedStep& step : hint.steps) line.push_back(step.chosen.text);
  return line;
}

// Everything a hint shows: each step's words, its candidates and scores.
std::vector<std::string> shown(const Hint& hint) {
  std::vector<std::string> all;
  for (const ExplainedStep& step : hint.steps) {
    all.push_back(choice_words(step));
    for (const ExplainedAction& c : step.candidates) all.push_back(candidate_words(c));
    for (const std::string& part : parts_words(step)) all.push_back(part);
  }
  all.push_back(hint.depends_on_draw ? "depends" : "complete");
  return all;
}

// The person's seat, with three cards that cost nothing to play and a
// Shield Guard within reach.
struct PersonToMove : Table {
  PersonToMove() : Table(3, 5) {
    hand(0, {cards::novice, cards::novice, cards::pikeman});
    deck(0, {cards::archon_kaleth, cards::novice, cards::tavrin, cards::novice});
    discard(0, {cards::novice});
    hand(1, {cards::tavrin, cards::earthspeaker, cards::novice});
    deck(1, {cards::dreadblade, cards::novice, cards::maelis});
    hand(2, {cards::novice, cards::pikeman});
    deck(2, {cards::archon_kaleth, cards::vesk});
    center({cards::cinder_sprite, cards::fiendbane, cards::vesk, cards::wailing_wisp,
            cards::oracle_lens, cards::briar_hag});
    center_deck({cards::storm_drake, cards::herald_of_ruin, cards::ilsen_acolyte});
  }
};

TEST(Hint, PlaysTheLineToItsEndWhenNothingHiddenComesToLight) {
  PersonToMove t;
  const Hint hint = find_hint(t.g);
  EXPECT_FALSE(hint.depends_on_draw);
  EXPECT_EQ(line_of(hint), (std::vector<std::string>{"play Novice", "play Novice", "play Pikeman",
                                                     "acquire Shield Guard", "end the turn"}));
  EXPECT_FALSE(hint.steps[0].searched);
  EXPECT_TRUE(hint.steps[3].searched);
  EXPECT_EQ(hint.steps[3].player, "Human");
}

TEST(Hint, StopsAfterTheFirstActionThatDrawsOrTurnsUpACard) {
  PersonToMove drawing;
  drawing.hand(0, {cards::novice, cards::ilsen_acolyte});
  // Taking from the center row turns up the next center card.
  PersonToMove taking;
  taking.hand(0, {cards::tavrin});
  const struct {
    const char* what;
    Game& g;
    std::vector<std::string> line;
  } cases[] = {
      {"a card drawn", drawing.g, {"play Novice", "play Ilsen Acolyte"}},
      {"a center card turned up", taking.g, {"play Tavrin", "defeat Cinder Sprite"}},
  };
  for (const auto& c : cases) {
    const Hint hint = find_hint(c.g);
    EXPECT_TRUE(hint.depends_on_draw) << c.what;
    EXPECT_EQ(line_of(hint), c.line) << c.what;
  }
}

// The hint knows what the person knows: the order of his deck, of the
// center deck and the other seats' hands and decks mean nothing to it.
TEST(Hint, NothingShownDependsOnACardThePersonHasNotSeen) {
  // Nothing to play at once: the first step weighs a card that draws and a
  // Blightmaw that steals from the other hands.
  const auto set_up = [](PersonToMove& t) {
    t.hand(0, {cards::pathfinder_sage, cards::cogwright_acolyte});
    t.g.center_row[5] = cards::blightmaw;
    t.g.turn_power = 6;
  };
  PersonToMove plain;
  set_up(plain);
  PersonToMove shuffled;
  set_up(shuffled);
  shuffled.deck(0, {cards::tavrin, cards::novice, cards::novice, cards::archon_kaleth});
  shuffled.hand(1, {cards::maelis, cards::novice, cards::dreadblade});
  shuffled.deck(1, {cards::earthspeaker, cards::novice, cards::tavrin});
  shuffled.hand(2, {cards::vesk, cards::archon_kaleth});
  shuffled.deck(2, {cards::novice, cards::pikeman});
  shuffled.center_deck({cards::ilsen_acolyte, cards::storm_drake, cards::herald_of_ruin});
  shuffled.g.rng.seed(99);
  const Hint hint = find_hint(plain.g);
  ASSERT_FALSE(hint.steps.empty());
  ASSERT_TRUE(hint.steps[0].searched);
  EXPECT_EQ(shown(find_hint(shuffled.g)), shown(hint));
}

TEST(Hint, OnlyOnThePersonsOwnTurnInAction) {
  PersonToMove t;
  EXPECT_TRUE(hint_available(t.g));
  t.g.action_mode = ActionMode::banish_center;
  EXPECT_FALSE(hint_available(t.g));
  EXPECT_TRUE(find_hint(t.g).steps.empty());
  t.g.action_mode = ActionMode::action;
  t.g.current_player = 1;
  EXPECT_FALSE(hint_available(t.g));
}

// The person's click for a step of the line, on the game itself: the card
// the step names, wherever the board keeps it now.
void take_step(Game& g, const ExplainedStep& step) {
  const AiAction& a = step.chosen.action;
  const Pile& hand = g.hand[0];
  const Pile& constructs = g.constructs[0];
  switch (a.kind) {
    case ActionKind::play:
      hand_clicked(g,
                   static_cast<int>(std::find(hand.begin(), hand.end(), step.card) - hand.begin()));
      break;
    case ActionKind::use:
      construct_clicked(
          g, static_cast<int>(std::find(constructs.begin(), constructs.end(), step.card) -
                              constructs.begin()));
      break;
    case ActionKind::take:
      center_clicked(g, a.index);
      break;
    case ActionKind::end:
      done_clicked(g);
      break;
  }
}

// The board follows the line step by step to its end, whether the line ends
// the turn or stops at a card drawn; a step off the line leaves it.
TEST(Hint, TellsHowFarTheGameHasFollowedItsLine) {
  PersonToMove whole;
  PersonToMove drawing;
  drawing.hand(0, {cards::novice, cards::ilsen_acolyte});
  for (PersonToMove* t : {&whole, &drawing}) {
    const Hint hint = find_hint(t->g);
    const int steps = static_cast<int>(hint.steps.size());
    ASSERT_GE(steps, 2);
    EXPECT_EQ(steps_followed(hint, t->g, 0), 0);
    int followed = 0;
    for (int i = 0; i < steps; ++i) {
      take_step(t->g, hint.steps[static_cast<std::size_t>(i)]);
      followed = steps_followed(hint, t->g, followed);
      EXPECT_EQ(followed, i + 1) << line_of(hint)[static_cast<std::size_t>(i)];
    }
  }
  // The second Novice before the Pikeman is the line; the Pikeman first is
  // not, nor is the last step before the one ahead of it.
  PersonToMove off;
  const Hint hint = find_hint(off.g);
  ASSERT_EQ(line_of(hint)[2], "play Pikeman");
  take_step(off.g, hint.steps[2]);
  EXPECT_EQ(steps_followed(hint, off.g, 0), -1);
  PersonToMove early;
  take_step(early.g, hint.steps.back());
  EXPECT_EQ(steps_followed(hint, early.g, 0), -1);
}

// A hint at every turn of the person's: the state record and the
// generator's next values are as they were, and the game goes on exactly as
// the same game without hints.
TEST(Hint, LeavesTheGameAsItWasAndItGoesOnTheSame) {
  Dealt hinted("3", 21, "40");
  Dealt plain("3", 21, "40");
  start_turn(hinted.g);
  start_turn(plain.g);
  int hints = 0;
  for (int input = 0; input < 400 && hinted.g.action_mode != ActionMode::review; ++input) {
    for (Dealt* t : {&hinted, &plain}) {
      Game& g = t->g;
      if (t == &hinted && hint_available(g)) {
        const WholeState before(g);
        std::mt19937_64 generator = g.rng;
        ASSERT_FALSE(find_hint(g).steps.empty());
        ++hints;
        ASSERT_EQ(WholeState(g), before);
        std::mt19937_64 after = g.rng;
        for (int i = 0; i < 4; ++i) ASSERT_EQ(after(), generator());
      }
      if (g.action_mode == ActionMode::waiting) {
        continue_clicked(g);
      } else if (is_human(g, g.current_player) && g.action_mode == ActionMode::action) {
        autoplay(g);
        done_clicked(g);
      } else {
        done_clicked(g);
      }
    }
    ASSERT_EQ(hinted.board.log, plain.board.log);
  }
  EXPECT_GT(hints, 5);
  EXPECT_EQ(WholeState(hinted.g), WholeState(plain.g));
  EXPECT_EQ(hinted.g.rng, plain.g.rng);
}

}  // namespace
}  // namespace zarnith
