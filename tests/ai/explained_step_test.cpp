// A computer step in a player's words: the choice against the next best,
// the reason a forced step weighed nothing, and the end of the chosen line
// part by part, adding up to the score the search gave it.
#include "ai/explained_step.h"

#include <gtest/gtest.h>

#include <cctype>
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
  const std::string rule =
      ": with its hand played out and its constructs used, it takes what looks best at a "
      "glance: a monster by the Honor it gives, any other card by the Runes and Power printed "
      "on it. ";
  EXPECT_EQ(choice_words(step), "defeat Deep Kraken" + rule +
                                    "Deep Kraken gives 5 Honor, the best of the 3 cards it "
                                    "could take");
  EXPECT_TRUE(parts_words(step).empty());
  // What is printed on any other card, one or many, with nothing to compare
  // it with when it was the only card within reach.
  const struct {
    CardId card;
    std::string worth;
  } offers[] = {
      {cards::fox_caller, "Fox Caller has 1 Rune printed on it"},
      {cards::earthspeaker, "Earthspeaker has 3 Runes printed on it"},
      {cards::vesk, "Vesk has 2 Power printed on it"},
      {cards::oracle_lens, "Oracle Lens has no Runes or Power printed on it"},
  };
  step.candidates.resize(1);
  for (const auto& o : offers) {
    step.card = o.card;
    step.chosen.text = "acquire " + std::string(card(o.card).name);
    EXPECT_EQ(choice_words(step), step.chosen.text + rule + o.worth);
  }
}

ExplainedStep expert_step(std::vector<ExplainedAction> candidates) {
  ExplainedStep step = searched_step(std::move(candidates), 0);
  step.level = Level::expert;
  return step;
}

ExplainedAction played_on(std::string text, int continuations, double won) {
  ExplainedAction a = weighed(std::move(text), 100 * won / continuations, 0);
  a.continuations = continuations;
  a.won = won;
  return a;
}

// Expert tells its wins in continuations, counted rightly in English, a
// shared win said to count in part; a step on which it played nothing on
// says that its figure is Hard's worth, not a share of wins.
TEST(ExplainedStep, ExpertSaysWhatItsFiguresAre) {
  const std::string nbsp = "\u00a0";
  EXPECT_EQ(continuations_words(played_on("end the turn", 1, 1)),
            "won 1 of 1 continuation (100.0" + nbsp + "%)");
  ExplainedAction other = played_on("acquire Vesk", 16, 5);
  other.action.index = 1;
  EXPECT_EQ(choice_words(expert_step({played_on("end the turn", 16, 3), other})),
            "end the turn: won 3 of 16 continuations (18.8" + nbsp +
                "%) — the search's own choice, and no other action won clearly more often on "
                "the same deals; 2 actions played on");
  EXPECT_EQ(choice_words(expert_step({played_on("end the turn", 16, 2.5), other})),
            "end the turn: won 2.5 of 16 continuations (15.6" + nbsp +
                "%) — the search's own choice, and no other action won clearly more often on "
                "the same deals; 2 actions played on (a win shared with one other player counts "
                "half, with two others a third)");
  EXPECT_EQ(choice_words(expert_step({weighed("end the turn", 48.7, 0)})),
            "end the turn: 48.7 — the only choice; no continuation was played on for this step, "
            "so the figure is the worth Hard's search gave the end of the line, not a share of "
            "wins");
}

// The numbers after a label, read as a reader reads them.
std::vector<double> numbers_in(const std::string& line) {
  std::vector<double> found;
  for (std::size_t k = 0; k < line.size();) {
    if (std::isdigit(static_cast<unsigned char>(line[k])) == 0) {
      ++k;
      continue;
    }
    std::size_t used = 0;
    found.push_back(std::stod(line.substr(k), &used));
    k += used;
  }
  return found;
}

// Whatever the figures, the parts as shown add up to the total as shown,
// and each part reads the same in its own line and in the sum: one decimal
// each would have made "4 + 20.23 × 1.05 = 25.1".
TEST(ExplainedStep, ThePartsShownAddUpToTheTotalShown) {
  ExplainedStep step = searched_step({weighed("end the turn", 0, 0)}, 0);
  step.parts_known = true;
  step.parts.hard = true;
  step.parts.pool = 40;
  for (const int honor : {0, 4, 37}) {
    for (const double turns : {0.0, 3.33333, 20.2307, 45.4545}) {
      for (const double per_turn : {0.5, 1.0476, 1.2345, 2.675, 0.04545}) {
        step.parts.honor = honor;
        step.parts.turns_left = turns;
        step.parts.honor_per_turn = per_turn;
        const std::vector<std::string> parts = parts_words(step);
        ASSERT_EQ(parts.size(), 4u);
        const std::vector<double> sum = numbers_in(parts[3]);
        ASSERT_EQ(sum.size(), 4u) << parts[3];
        EXPECT_EQ(score_text(sum[0] + sum[1] * sum[2]), score_text(sum[3])) << parts[3];
        EXPECT_EQ(score_text(sum[3]), score_text(honor + turns * per_turn)) << parts[3];
        EXPECT_EQ(numbers_in(parts[1]).front(), sum[1]) << parts[1];
        EXPECT_EQ(numbers_in(parts[2]).front(), sum[2]) << parts[2];
      }
    }
  }
  step.parts = {};
  for (const double runes : {0.0, 0.35, 0.8875, 1.4}) {
    for (const double power : {0.0, 0.1175, 1.05, 2.0}) {
      step.parts.owned = 23;
      step.parts.honor = 5;
      step.parts.pressure = 7;
      step.parts.density_runes = runes;
      step.parts.density_power = power;
      const std::vector<std::string> parts = parts_words(step);
      ASSERT_EQ(parts.size(), 6u);
      const double shown = 23 + 5 - 7 + numbers_in(parts[3]).back() + numbers_in(parts[4]).back();
      EXPECT_EQ(score_text(shown), score_text(numbers_in(parts[5]).back()))
          << parts[3] << " / " << parts[4] << " / " << parts[5];
    }
  }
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
