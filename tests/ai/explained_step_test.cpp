// A computer step in a player's words: the choice against the next best,
// the reason a forced step weighed nothing, and the end of the chosen line
// part by part, adding up to the score the search gave it.
#include "ai/explained_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/hard_player.h"
#include "ai/search.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::ComputerToMove;

ExplainedAction weighed(std::string text, double score, std::int16_t index) {
  return {{ActionKind::take, index, 0}, std::move(text), score};
}

ExplainedStep searched_step(std::vector<ExplainedAction> candidates, std::size_t chosen) {
  ExplainedStep step;
  step.searched = true;
  step.candidates = std::move(candidates);
  step.chosen = step.candidates[chosen];
  return step;
}

TEST(ExplainedStep, SaysWhatWasChosenOverWhat) {
  struct Case {
    const char* what;
    ExplainedStep step;
    std::string words;
  };
  const std::vector<Case> cases{
      {"a runner-up",
       searched_step({weighed("defeat Cinder Sprite", 108.14, 0),
                      weighed("acquire Fiendbane", 112.36, 1), weighed("end the turn", 98, 2)},
                     1),
       "acquire Fiendbane: 112.4 — best of 3; next best: defeat Cinder Sprite 108.1"},
      {"nothing else", searched_step({weighed("end the turn", 49.2857, 0)}, 0),
       "end the turn: 49.3 — the only choice"},
      {"a tie, the earlier row standing",
       searched_step({weighed("acquire Vesk", 90, 0), weighed("acquire Tavrin", 90, 1)}, 0),
       "acquire Vesk: 90.0 — best of 2; tied with acquire Tavrin, and the one tried first "
       "stands"},
      {"only orders weighed before",
       searched_step({weighed("end the turn", 70, 0), weighed("play Novice", kSearchedBefore, 1)},
                     0),
       "end the turn: 70.0 — best of 2; every other choice leads where another order of the "
       "same plays goes"},
  };
  for (const Case& c : cases) EXPECT_EQ(choice_words(c.step), c.words) << c.what;
  // A step stopped by its bound says so after its choice.
  ExplainedStep bounded = cases[0].step;
  bounded.bound_reached = true;
  EXPECT_EQ(choice_words(bounded),
            cases[0].words +
                " (the search looked at as many positions as one step may, and "
                "took the best line found by then)");
  EXPECT_EQ(candidate_words(weighed("play Novice", kSearchedBefore, 0)),
            "play Novice: the same as another order of these plays, weighed already");
}

TEST(ExplainedStep, AForcedStepSaysWhyNothingWasWeighed) {
  ComputerToMove construct;
  construct.hand(1, {cards::fiendbane, cards::dusk_ember});
  ComputerToMove hero;
  hero.hand(1, {cards::fiendbane});
  ComputerToMove used;
  used.constructs(1, {cards::dreadblade});
  const struct {
    Game& g;
    std::string words;
  } cases[] = {
      {construct.g,
       "play Dusk Ember: no choice to weigh, a construct in hand always goes into play first"},
      {hero.g,
       "play Fiendbane: no choice to weigh, a card that needs no decision is played at once"},
      {used.g, "use Dreadblade: no choice to weigh, a card that needs no decision is used at once"},
  };
  for (const auto& c : cases) {
    SearchPlayer player;
    player.keep_accounts(true);
    player.choose_action(c.g);
    const ExplainedStep step = explain_step(c.g, player.book().account);
    EXPECT_FALSE(step.searched);
    EXPECT_EQ(choice_words(step), c.words);
    EXPECT_TRUE(parts_words(step).empty());
  }
}

// The parts of the chosen line's end, read back from the words, add up to
// the score the search chose by.
TEST(ExplainedStep, ThePartsAddUpToTheChosenScore) {
  ComputerToMove t;
  t.hand(1, {cards::wraith, cards::cogwright_acolyte})
      .deck(1, {cards::novice, cards::pikeman, cards::novice})
      .discard(1, {cards::novice, cards::novice})
      .hand(0, {cards::novice, cards::novice, cards::novice})
      .constructs(0, {cards::dusk_ember})
      .center({cards::cinder_sprite, cards::vesk, cards::fiendbane});
  t.g.turn_runes = 2;
  SearchPlayer& player = t.levels.normal;
  player.keep_accounts(true);
  player.choose_action(t.g);
  const ExplainedStep step = explain_step(t.g, player.book().account);
  ASSERT_TRUE(step.searched);
  EXPECT_EQ(step.player, "Red");
  ASSERT_EQ(step.candidates.size(), player.book().account.candidates.size());
  // Cogwright Acolyte's two rows read as the choice a player makes.
  std::vector<std::string> texts;
  for (const ExplainedAction& c : step.candidates) texts.push_back(c.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "play Cogwright Acolyte for 1 Power"),
            texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "play Cogwright Acolyte for 1 Rune"),
            texts.end());
  EXPECT_EQ(texts.back(), "end the turn");

  const std::vector<std::string> parts = parts_words(step);
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_EQ(parts[0], "Cards owned: +" + std::to_string(step.parts.owned) +
                          " (what every card owned cost, constructs in play twice)");
  // Three cards in the person's hand and a construct in play.
  EXPECT_EQ(parts[2],
            "The other players' hands and constructs: −7 (a card in hand 1, a "
            "construct in play 4)");
  EXPECT_EQ(parts[5], "Worth at the end of the line: " + score_text(step.chosen.score));
}

// Hard scores a line its own way, and tells the parts of that score: they
// add up to the score its chosen line was given.
TEST(ExplainedStep, HardTellsThePartsOfItsOwnScore) {
  ComputerToMove t;
  t.hand(1, {cards::wraith, cards::cogwright_acolyte}).center({cards::cinder_sprite, cards::vesk});
  t.g.turn_runes = 2;
  HardPlayer hard;
  hard.keep_accounts(true);
  hard.choose_action(t.g);
  const ExplainedStep step = explain_step(t.g, *hard.last_account());
  ASSERT_TRUE(step.searched);
  EXPECT_EQ(step.level, Level::hard);
  ASSERT_TRUE(step.parts_known);
  ASSERT_TRUE(step.parts.hard);
  EXPECT_NEAR(step.parts.honor + step.parts.turns_left * step.parts.honor_per_turn,
              step.chosen.score, 1e-9);
  const std::vector<std::string> parts = parts_words(step);
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0].rfind("Honor held: +", 0), 0u);
  EXPECT_EQ(parts[1].rfind("Turns left: ", 0), 0u);
  EXPECT_EQ(parts[3].substr(parts[3].size() - score_text(step.chosen.score).size()),
            score_text(step.chosen.score));
}

// Easy names the plain rule behind each step.
TEST(ExplainedStep, EasyNamesTheRuleThatPickedIt) {
  ExplainedStep step;
  step.level = Level::easy;
  step.chosen.text = "end the turn";
  step.rule = PlainRule::nothing_left;
  EXPECT_EQ(choice_words(step), "end the turn: nothing is left that it can play, use or take");
  step.chosen.text = "defeat Deep Kraken";
  step.card = cards::deep_kraken;
  step.rule = PlainRule::best_offer;
  step.candidates.resize(3);
  EXPECT_EQ(choice_words(step),
            "defeat Deep Kraken: with its hand played out and its constructs used, it takes what "
            "looks best at a glance, a monster by the Honor it gives, any other card by the "
            "Runes and Power printed on it; it gives 5 Honor (best of 3 it could take)");
  EXPECT_TRUE(parts_words(step).empty());
}

TEST(ExplainedStep, NearTheEndOnlyHonorCounts) {
  ExplainedStep step = searched_step({weighed("defeat Grave Imp", 31, 8)}, 0);
  step.parts_known = true;
  step.parts.endgame = true;
  step.parts.honor = 31;
  EXPECT_EQ(parts_words(step),
            (std::vector<std::string>{
                "The honor pool is down to 15 or less, so only Honor counts now.",
                "Honor at the end of the line: 31 (Honor won plus the Honor printed on every "
                "card owned)."}));
}

}  // namespace
}  // namespace zarnith
