/*
 * Tests the position evaluation. It covers the score from owned cost and Honor minus the
 * opponents' pressure plus the Rune and Power densities, and the switch to Honor alone once the
 * pool is 15 or below. It also covers the effective deck size, the capping and 15-digit rounding
 * of the densities, and the Round15 helper. Cases fill piles on a bare Table and mostly compare
 * exact doubles.
 */
#include "ai/evaluation.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/table.h"

namespace zarnith {
namespace {

using test::Table;

// Seat 0 owning eight Novices and two Pikemen, no Honor; seat 1 holding five
// cards and no constructs; 90 Honor in the pool.
struct StartingDeck : Table {
  StartingDeck() : Table(2) {
    using namespace cards;
    deck(0, {novice, novice, novice, novice, novice, novice, novice, novice, pikeman, pikeman});
    hand(1, {novice, novice, novice, pikeman, pikeman});
  }
};

TEST(Evaluation, StartingDeckAgainstAFullHand) {
  StartingDeck t;
  const Evaluation e = evaluate_position(t.g, 0);
  // 0.8 × 80 / 1.4 + 0.2 × 60 / 1.4 = 54.2857, so the owned cards and seat 1's five-card hand
  // together take 5 off that.
  EXPECT_NEAR(e.score, 49.2857, 1e-4);
  EXPECT_EQ(e.figures.deck_count, 10);
  EXPECT_EQ(e.figures.density_runes, 0.8);
  EXPECT_EQ(e.figures.density_power, 0.2);
  EXPECT_NEAR(e.figures.score, 49.2857, 1e-4);
}

TEST(Evaluation, OnlyHonorCountsOnceThePoolIsAt15OrBelow) {
  struct Case {
    int pool;
    int honor_points;
    double expected;
  };
  // The deck's cards carry no Honor; a Shield Guard in play would add 1.
  for (const Case& c : std::vector<Case>{{15, 0, 0}, {15, 6, 6}, {0, 6, 6}, {-3, 2, 2}}) {
    SCOPED_TRACE(c.pool);
    StartingDeck t;
    t.g.honor_pool = static_cast<std::int16_t>(c.pool);
    t.g.honor_points[0] = static_cast<std::int16_t>(c.honor_points);
    EXPECT_EQ(evaluate_position(t.g, 0).score, c.expected);
  }
  StartingDeck t;
  t.g.honor_pool = 16;
  EXPECT_NEAR(evaluate_position(t.g, 0).score, 49.2857, 1e-4);
}

TEST(Evaluation, EffectiveDeckSizeByKindOfCard) {
  using namespace cards;
  struct Case {
    const char* what;
    std::vector<CardId> cards;
    int size;
  };
  const Case cases[] = {
      {"a Novice counts 1", {novice}, 1},
      {"Cogwright Acolyte pays for itself", {novice, novice, cogwright_acolyte}, 2},
      {"Pathfinder Sage draws one, its credit is not used", {novice, novice, pathfinder_sage}, 2},
      {"a construct without draws counts 0", {novice, novice, dusk_ember}, 2},
      {"a construct that draws two counts -1", {novice, novice, novice, oracle_lens}, 2},
      {"a hero that draws two counts -1", {novice, novice, novice, hermit_of_the_silent_peak}, 2},
      {"never below 1", {archon_kaleth, novice}, 1},
      {"nothing at all", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    for (CardId id : c.cards) pile_append(t.g.discard[0], id);
    EvaluationMemo memo;
    EXPECT_EQ(deck_density(t.g, 0, memo).deck_count, c.size);
  }
}

TEST(Evaluation, EveryPileOutsidePlayCountsTowardsDensity) {
  using namespace cards;
  Table t(2);
  t.hand(0, {runeweaver}).deck(0, {shield_guard}).played(0, {novice}).discard(0, {pikeman});
  t.constructs(0, {dreadblade});  // in play: not part of the deck
  EvaluationMemo memo;
  const EvaluationFigures f = deck_density(t.g, 0, memo);
  // One card from each of hand, deck, played and discard makes four, and the Dreadblade among the
  // constructs is left out. Both densities come to 3 of 4, which is 0.75.
  EXPECT_EQ(f.deck_count, 4);
  EXPECT_EQ(f.density_runes, 0.75);
  EXPECT_EQ(f.density_power, 0.75);
}

TEST(Evaluation, DensitiesAreCappedAfterRoundingAndExactCapsStay) {
  using namespace cards;
  struct Case {
    const char* what;
    std::vector<CardId> cards;
    double runes_figure;
    double power_figure;
  };
  const Case cases[] = {
      {"Runes exactly 1.4", {runeweaver, runeweaver, novice, novice, novice}, 1.4, 0},
      {"Runes above 1.4", {runeweaver, runeweaver, novice}, 1.4, 0},
      {"Power exactly 2", {shield_guard, shield_guard}, 0, 2},
      {"Power 2.5 written as 2", {tavrin, pikeman}, 0, 2},
      {"a third, to 15 digits", {novice, pikeman, pikeman}, 0.333333333333333, 0.666666666666667},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    for (CardId id : c.cards) pile_append(t.g.deck[0], id);
    const Evaluation e = evaluate_position(t.g, 0);
    const double score = e.score;
    EXPECT_EQ(e.figures.density_runes, c.runes_figure);
    EXPECT_EQ(e.figures.density_power, c.power_figure);
    // The score is built from the figures as they stand, left to right.
    int owned = 0;
    for (CardId id : c.cards) owned += card(id).cost + card(id).honor;
    // The order of the sum matters so that the doubles agree bit for bit. For example, the capped
    // runes figure 1.4 adds exactly 80, and a power figure of 2 adds 2 × 60 / 1.4 = 85.714….
    EXPECT_EQ(score, double(owned) + (c.runes_figure * 80 / 1.4) + (c.power_figure * 60 / 1.4));
  }
}

TEST(Evaluation, ConstructsInPlayCountTwiceTheirCostAndOpponentsOnlyByHandAndConstructs) {
  using namespace cards;
  Table t(3);
  t.g.honor_points[0] = 4;
  t.constructs(0, {dreadblade});  // cost 7, Honor 4
  t.hand(1, {novice, novice}).played(1, {novice}).discard(1, {novice, novice, novice});
  t.constructs(2, {dusk_ember, gloomfang});
  // ((14 + 8) - (2 + 4 * 2)) with an empty deck: densities 0.
  EXPECT_EQ(evaluate_position(t.g, 0).score, 12);
  t.g.honor_pool = 5;
  // Pool 5 switches to Honor alone: seat 0's 4 points plus the Dreadblade's Honor of 4 gives 8.
  EXPECT_EQ(evaluate_position(t.g, 0).score, 8);
}

TEST(Round15, MatchesWritingWithFifteenDigitsAndReadingBack) {
  Round15 r;
  // Each pair is an input and its value after printing with 15 significant digits and reading
  // back. For example, 0.1 + 0.2 becomes exactly 0.3, and the 18-digit number loses its last three
  // digits to zeros.
  const double cases[][2] = {
      {0.8, 0.8},
      {1.0 / 3, 0.333333333333333},
      {2.0 / 3, 0.666666666666667},
      {0.1 + 0.2, 0.3},
      {49.285714285714285, 49.2857142857143},
      {-5.0 / 7, -0.714285714285714},
      {0, 0},
      {123456789012345678.0, 123456789012346000.0},
  };
  for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from memory
    for (const auto& c : cases) EXPECT_EQ(r.round(c[0]), c[1]) << c[0];
  }
}

}  // namespace
}  // namespace zarnith
