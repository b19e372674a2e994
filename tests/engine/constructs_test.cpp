/*
 * Checks what using a construct does to the turn, the piles and the log. Each test builds a Table,
 * places constructs with their used flags, calls use_construct and compares the result. The result
 * is read through turn_of, construct_used, the piles and the board log. Most constructs give a
 * fixed bonus, and a second use in the same turn changes nothing. Elderbark Rod has two halves,
 * power and a trade, and is driven by run_rod. run_rod walks a list of uses and checks the click
 * refusal, the question, the answer, the log and the totals after each one.
 */
#include "engine/constructs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/offers.h"
#include "engine/questions.h"
#include "engine/refusals.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::Table;
using Cards = std::vector<CardId>;
using Lines = std::vector<std::string>;

// The question at the Rod's first use when 4 Runes are at hand: Yes takes the power, No makes the
// trade.
constexpr std::string_view kWhichHalf =
    "Would you like to add 1 power?  Choosing 'No' will trade 4 Runes for 3 Honor.";
// Asked when only the trade half of the Rod is left and 4 Runes are at hand; Yes trades, No
// changes nothing.
constexpr std::string_view kConfirmTrade = "Are you sure you want to trade 4 Runes for 3 Honor?.";
// The click refusal once the power is taken and fewer than 4 Runes remain.
constexpr std::string_view kTooFewRunes =
    "You do not have enough Runes to activate this Construct.";

// The values of the turn a construct can change.
struct Turn {
  // Zero by default, so a case names only the one value its construct changes and every other
  // value must stay 0.
  int runes = 0, power = 0, cog_runes = 0, courier = 0, extra_turns = 0;
  // Defaulted equality lets one EXPECT_EQ compare the whole turn.
  friend bool operator==(const Turn&, const Turn&) = default;
};

// Reads the Game fields in the same order as Turn's members, so courier holds courier_pending.
Turn turn_of(const Game& g) {
  return {g.turn_runes, g.turn_power, g.cog_runes, g.courier_pending, g.extra_turns};
}

// Each construct gives only its listed value, is marked 1 (used), and logs one line; a second use
// leaves turn and log as they were.
TEST(UseConstruct, GivesItsAbilityOnceATurnWithOneLogLine) {
  struct Case {
    CardId construct;
    Turn gives;
  };
  // For example Dreadblade gives 3 Power, and Ideal Schematic gives 2 Cog Runes.
  const Case cases[] = {
      {cards::thistlebloom, {.runes = 1}},         {cards::gloomfang, {.power = 1}},
      {cards::dusk_ember, {.power = 1}},           {cards::dreadblade, {.power = 3}},
      {cards::clockwork_shrine, {.cog_runes = 1}}, {cards::ideal_schematic, {.cog_runes = 2}},
      {cards::sky_runner, {.courier = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(card(c.construct).name);
    Table t(2);
    // A used-up construct in front: the position given is the one used.
    t.constructs(0, {cards::dreadblade, c.construct}, {1, 0});
    use_construct(t.g, 0, 1);
    EXPECT_EQ(turn_of(t.g), c.gives);
    // 1 in construct_used marks the construct at that position as used this turn.
    EXPECT_EQ(t.g.construct_used[0][1], 1);
    const Lines once{"Human uses " + std::string(card(c.construct).name)};
    EXPECT_EQ(t.board.log, once);

    use_construct(t.g, 0, 1);
    EXPECT_EQ(turn_of(t.g), c.gives);
    EXPECT_EQ(t.board.log, once);
  }
}

// Both used flags are tried, so passive constructs give nothing whether marked or not. The deck's
// Novice shows that nothing is drawn either.
TEST(UseConstruct, PassiveConstructsAreNeverUsed) {
  for (std::int16_t flag : {1, 0}) {
    Table t(2);
    t.constructs(0, {cards::prism_nexus_engine, cards::tunnelbot}, {flag, flag});
    t.deck(0, {cards::novice});
    use_construct(t.g, 0, 0);
    use_construct(t.g, 0, 1);
    EXPECT_EQ(turn_of(t.g), Turn{});
    EXPECT_TRUE(t.g.hand[0].empty());
    EXPECT_TRUE(t.board.log.empty());
  }
}

// The first use draws Vesk from the top of the deck; the second draws nothing, so the Novice stays
// and one line is logged.
TEST(UseConstruct, OracleLensDrawsOneCardATurn) {
  Table t(2);
  t.constructs(0, {cards::oracle_lens}).deck(0, {cards::vesk, cards::novice});
  use_construct(t.g, 0, 0);
  use_construct(t.g, 0, 0);
  EXPECT_EQ(cards_of(t.g.hand[0]), Cards{cards::vesk});
  EXPECT_EQ(t.board.log, Lines{"Human uses Oracle Lens"});
}

// The Hourglass banishes itself, so Oracle Lens slides to position 0. The used flag at 0 stays 0,
// and the Lens can still be used and draws Vesk.
TEST(UseConstruct, HourglassLeavesPlayAndTheConstructBehindKeepsItsUse) {
  Table t(2);
  t.constructs(0, {cards::hourglass_of_echoes, cards::oracle_lens}).deck(0, {cards::vesk});
  use_construct(t.g, 0, 0);
  EXPECT_EQ(t.g.extra_turns, 1);
  EXPECT_EQ(cards_of(t.g.banished), Cards{cards::hourglass_of_echoes});
  EXPECT_EQ(cards_of(t.g.constructs[0]), Cards{cards::oracle_lens});
  EXPECT_EQ(t.g.construct_used[0][0], 0);

  use_construct(t.g, 0, 0);
  EXPECT_EQ(cards_of(t.g.hand[0]), Cards{cards::vesk});
  EXPECT_EQ(t.board.log, (Lines{"Human uses Hourglass of Echoes", "Human uses Oracle Lens"}));
}

// Power equals the count of Cogwright constructs, the Lance included. Alone that is 1. With
// Clockwork Shrine it is 2, since Thistlebloom does not count. With the Engine all four count,
// giving 4.
TEST(UseConstruct, PrismLanceCountsTheConstructsThatAreCogwright) {
  struct Case {
    const char* what;
    std::initializer_list<CardId> built;
    int power;
  };
  const Case cases[] = {
      {"alone", {cards::prism_lance}, 1},
      {"one other Cogwright",
       {cards::clockwork_shrine, cards::thistlebloom, cards::prism_lance},
       2},
      // The Engine makes every construct count, itself included.
      {"with the Engine",
       {cards::clockwork_shrine, cards::thistlebloom, cards::prism_lance,
        cards::prism_nexus_engine},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    t.constructs(0, c.built);
    // The Lance sits at a different position in each case, so it is looked up.
    const int lance = pile_find(t.g.constructs[0], cards::prism_lance);
    use_construct(t.g, 0, lance);
    EXPECT_EQ(t.g.turn_power, c.power);
  }
}

// Using Sky Runner sets courier_pending. Buying Clockwork Shrine from center slot 0 with 5 Runes
// then lands it among the constructs and clears the flag.
TEST(UseConstruct, SkyRunnerSendsTheNextCogwrightConstructStraightIntoPlay) {
  Table t(2);
  t.constructs(0, {cards::sky_runner}).center({cards::clockwork_shrine});
  t.center_deck({cards::vesk});
  t.g.turn_runes = 5;
  use_construct(t.g, 0, 0);
  ASSERT_EQ(t.g.courier_pending, 1);
  ASSERT_TRUE(buy_or_defeat(t.g, 0, 0));
  EXPECT_EQ(cards_of(t.g.constructs[0]), (Cards{cards::sky_runner, cards::clockwork_shrine}));
  EXPECT_EQ(t.g.courier_pending, 0);

  // Used once already: a second use does not set the flag again.
  use_construct(t.g, 0, 0);
  EXPECT_EQ(t.g.courier_pending, 0);
  EXPECT_EQ(std::count(t.board.log.begin(), t.board.log.end(), "Human uses Sky Runner Z-12"), 1);
}

// --- Elderbark Rod

struct RodStep {
  // Runes added to the turn just before this use.
  int add_runes;
  // The answer given if a question is pending; empty means none is given.
  std::optional<bool> answer;
  std::string_view question;  // asked at this use, or empty
  std::string_view refusal;   // what the click on the Rod is told, or empty
  bool logged;                // a " uses " line was written
  // The expected construct_used value after this use: the tests show 2 once the power is taken, 3
  // once only the trade is done, and 1 when both halves are done.
  std::int16_t state;
  int runes, power, honor;
};

// Puts the Rod at position 0 for the seat and starts the turn with the given Runes. For each step
// it checks the click refusal, uses the Rod, answers any question, and then checks that the mode
// stays action, that no message appeared, and the log growth, state and totals.
void run_rod(Table& t, int seat, int runes, std::initializer_list<RodStep> steps) {
  t.g.current_player = static_cast<std::int16_t>(seat);
  t.g.turn_runes = static_cast<std::int16_t>(runes);
  t.constructs(seat, {cards::elderbark_rod});
  int use = 0;
  for (const RodStep& s : steps) {
    SCOPED_TRACE("use " + std::to_string(++use));
    t.g.turn_runes = static_cast<std::int16_t>(t.g.turn_runes + s.add_runes);
    const auto lines = t.board.log.size();

    // Read before the use, so the refusal reflects the state left by the previous step.
    EXPECT_EQ(construct_click_refusal(t.g, 0), s.refusal);
    use_construct(t.g, seat, 0);

    ASSERT_EQ(pending_question(t.g), s.question);
    if (s.answer) answer_question(t.g, *s.answer);
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
    EXPECT_TRUE(t.board.messages.empty());
    ASSERT_EQ(t.board.log.size(), lines + (s.logged ? 1 : 0));
    if (s.logged) {
      EXPECT_EQ(t.board.log.back(), "Human uses Elderbark Rod");
    }
    EXPECT_EQ(t.g.construct_used[static_cast<std::size_t>(seat)][0], s.state);
    EXPECT_EQ(t.g.turn_runes, s.runes);
    EXPECT_EQ(t.g.turn_power, s.power);
    EXPECT_EQ(t.g.honor_points[static_cast<std::size_t>(seat)], s.honor);
  }
}

// With 6 Runes, answering No trades 4 for 3 Honor, leaving 2 Runes in state 3. The second use adds
// the Power unasked, giving state 1. The third is refused and not logged.
TEST(ElderbarkRod, ThePersonTradesFirstThenTakesThePower) {
  Table t(2);
  run_rod(t, 0, 6,
          {
              {0, false, kWhichHalf, "", true, 3, 2, 0, 3},
              {0, {}, "", "", true, 1, 2, 1, 3},
              {0, {}, "", "Elderbark Rod has been used this turn.", false, 1, 2, 1, 3},
          });
}

// With 3 Runes nothing is asked and the Power is taken, giving state 2. The next click is refused
// for Runes. After 4 more Runes (7), confirming trades down to 3 Runes and 3 Honor.
TEST(ElderbarkRod, ThePersonShortOfRunesKeepsTheTradeForLater) {
  Table t(2);
  run_rod(t, 0, 3,
          {
              {0, {}, "", "", true, 2, 3, 1, 0},
              {0, {}, "", kTooFewRunes, false, 2, 3, 1, 0},
              {4, true, kConfirmTrade, "", true, 1, 3, 1, 3},
          });
}

// Yes takes the Power first, giving state 2. Declining the confirmation still logs a use but
// changes nothing. Confirming then trades 6 Runes down to 2.
TEST(ElderbarkRod, ThePersonMayDeclineTheTradeAndConfirmItLater) {
  Table t(2);
  run_rod(t, 0, 6,
          {
              {0, true, kWhichHalf, "", true, 2, 6, 1, 0},
              {0, false, kConfirmTrade, "", true, 2, 6, 1, 0},
              {0, true, kConfirmTrade, "", true, 1, 2, 1, 3},
              {0, {}, "", "Elderbark Rod has been used this turn.", false, 1, 2, 1, 3},
          });
}

// A computer seat, beside the person or at seat 0 with no person, is never asked. Its first use
// adds 1 Power (state 2) and its second trades 5 Runes down to 1 for 3 Honor (state 1). The third
// adds nothing to the log.
TEST(ElderbarkRod, AComputerTakesThePowerThenTradesWithoutBeingAsked) {
  for (bool person_at_seat_0 : {true, false}) {
    SCOPED_TRACE(person_at_seat_0 ? "seat 1 beside the person" : "seat 0 of computers only");
    Table t(2);
    if (!person_at_seat_0) t.computers_only();
    const int seat = person_at_seat_0 ? 1 : 0;
    // Built from player_names, so the expected line fits whichever seat plays.
    const std::string uses =
        t.g.player_names[static_cast<std::size_t>(seat)] + " uses Elderbark Rod";
    t.g.current_player = static_cast<std::int16_t>(seat);
    t.g.turn_runes = 5;
    t.constructs(seat, {cards::elderbark_rod});

    use_construct(t.g, seat, 0);
    EXPECT_EQ(t.g.construct_used[static_cast<std::size_t>(seat)][0], 2);
    EXPECT_EQ(t.g.turn_power, 1);
    use_construct(t.g, seat, 0);
    use_construct(t.g, seat, 0);

    EXPECT_EQ(t.board.log,
              (Lines{uses, "  Rod adds 1 Power.", uses, "  Rod converts 4 Runes into 3 Honor."}));
    EXPECT_EQ(t.g.construct_used[static_cast<std::size_t>(seat)][0], 1);
    EXPECT_EQ(t.g.turn_runes, 1);
    EXPECT_EQ(t.g.honor_points[static_cast<std::size_t>(seat)], 3);
    EXPECT_TRUE(pending_question(t.g).empty());
    EXPECT_TRUE(t.board.messages.empty());
  }
}

}  // namespace
}  // namespace zarnith
