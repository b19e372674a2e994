// A computer seat's turn as the rules run it: step after step, each asked of
// the seat's own player through the one interface, until the seat ends its
// actions or a choice waits for the person.
#include "engine/computer_turn.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/computer_player.h"
#include "engine/turn.h"
#include "support/table.h"
#include "support/whole_state.h"

namespace zarnith {
namespace {

using test::ComputerToMove;
using test::WholeState;
using Lines = std::vector<std::string>;

// Plays the actions it is given, in order, and counts how often it is asked.
struct ScriptedPlayer : ComputerPlayer {
  std::deque<AiAction> script;
  int asked = 0;
  AiAction choose_action(Game&) override {
    ++asked;
    AiAction next = script.front();
    script.pop_front();
    return next;
  }
  Level level() const override { return Level::normal; }
};

TEST(ComputerTurn, AsksTheSeatsPlayerStepByStepUntilItEnds) {
  ComputerToMove t;
  t.hand(1, {cards::novice, cards::pikeman});
  ScriptedPlayer scripted;
  scripted.script = {{ActionKind::play, 1, 0}, {ActionKind::play, 0, 0}, {ActionKind::end, 0, 0}};
  t.g.computer_players[1] = &scripted;

  start_turn(t.g);

  EXPECT_EQ(scripted.asked, 3);
  EXPECT_EQ(t.board.log, (Lines{"Red plays Pikeman", "Red plays Novice"}));
  EXPECT_EQ(t.g.turn_runes, 1);
  EXPECT_EQ(t.g.turn_power, 1);
  EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_TRUE(t.board.continue_visible);
}

TEST(ComputerTurn, OneStepCarriesOutOneActionAndNoMore) {
  ComputerToMove t;
  t.hand(1, {cards::novice});
  const AiAction play{ActionKind::play, 0, 0};
  perform_computer_action(t.g, play);
  EXPECT_EQ(t.board.log, (Lines{"Red plays Novice"}));
  EXPECT_TRUE(computer_may_act(t.g)) << "the turn goes on only when the loop asks again";
  EXPECT_FALSE(t.board.continue_visible);
}

TEST(ComputerTurn, ASeatNobodyPlaysEndsItsActions) {
  ComputerToMove t;
  t.hand(1, {cards::novice});
  t.g.computer_players[1] = nullptr;
  start_turn(t.g);
  EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_TRUE(t.board.log.empty());
}

// Notes each step it is given instead of thinking about it.
struct WaitingPlace : ThinkingPlace {
  int due = 0;
  void think(Game&) override { ++due; }
};

TEST(ComputerTurn, AThinkingPlaceGetsEachStepAndTheGameWaitsForItsAnswer) {
  ComputerToMove t;
  t.hand(1, {cards::novice});
  WaitingPlace place;
  t.g.thinking_place = &place;
  int told = 0;
  std::uint64_t nodes = 0;
  t.g.on_computer_step = [&](double, std::uint64_t step_nodes) {
    ++told;
    nodes += step_nodes;
  };

  start_turn(t.g);
  EXPECT_EQ(place.due, 1);
  EXPECT_TRUE(t.board.log.empty()) << "nothing happens until the step comes back";
  EXPECT_TRUE(computer_may_act(t.g));

  finish_computer_step(t.g, {ActionKind::play, 0, 0}, 0.5, 7);
  EXPECT_EQ(t.board.log, (Lines{"Red plays Novice"}));
  EXPECT_EQ(place.due, 2) << "the next step is handed on at once";
  EXPECT_EQ(nodes, 7u);

  finish_computer_step(t.g, {ActionKind::end, 0, 0}, 0.1, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_EQ(place.due, 2);
  EXPECT_EQ(told, 2);
}

TEST(ComputerTurn, OnlyAComputerSeatInActionOutsideASearchMayAct) {
  struct Case {
    const char* what;
    int seat;
    ActionMode mode;
    bool simulating;
    bool may_act;
  };
  const Case cases[] = {
      {"computer in action", 1, ActionMode::action, false, true},
      {"the person", 0, ActionMode::action, false, false},
      {"a choice waits for the person", 1, ActionMode::deep_kraken, false, false},
      {"waiting for Continue", 1, ActionMode::waiting, false, false},
      {"inside a search", 1, ActionMode::action, true, false},
  };
  for (const Case& c : cases) {
    ComputerToMove t;
    t.g.current_player = static_cast<std::int16_t>(c.seat);
    t.g.action_mode = c.mode;
    t.g.simulating = c.simulating;
    EXPECT_EQ(computer_may_act(t.g), c.may_act) << c.what;
  }
}

// A passive construct marked ready, which no game gives (the turn file's
// reader refuses it) but a test can make: every level "uses" it again and
// again, and the turn never ends. At its bound of steps the turn goes back
// where it began and says so, and it stays there until it is started again.
TEST(ComputerTurn, ATurnThatNeverEndsStopsAtItsBoundWhereItBegan) {
  for (Level level : {Level::easy, Level::normal, Level::hard}) {
    SCOPED_TRACE(level_name(level));
    ComputerToMove t;
    t.hand(1, {cards::novice}).constructs(1, {cards::tunnelbot}, {0});
    t.g.computer_players[1] = &t.levels.of(level);
    t.board.log = {"Human is done."};
    const WholeState before(t.g);
    int steps = 0;
    t.g.on_computer_step = [&steps](double, std::uint64_t) {
      if (++steps > 2 * kComputerTurnSteps) throw std::runtime_error("the turn never ends");
    };

    ASSERT_NO_THROW(start_turn(t.g));
    EXPECT_EQ(steps, kComputerTurnSteps);
    EXPECT_TRUE(t.g.computer_turn.cut_short);
    EXPECT_EQ(WholeState(t.g), before);
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
    EXPECT_EQ(t.board.log, (Lines{"Human is done."}));
    EXPECT_EQ(t.board.messages,
              (Lines{"Red's turn did not come to its end in 1000 steps, so it stops where it "
                     "began."}));

    start_turn(t.g);
    EXPECT_EQ(steps, kComputerTurnSteps) << "a turn cut short is not taken up again by itself";
  }
}

// The same turn with its steps thought about elsewhere, as the window does.
TEST(ComputerTurn, ATurnThatNeverEndsStopsAtItsBoundWhenThoughtAboutElsewhere) {
  ComputerToMove t;
  t.hand(1, {cards::novice}).constructs(1, {cards::tunnelbot}, {0});
  WaitingPlace place;
  t.g.thinking_place = &place;
  const WholeState before(t.g);
  start_turn(t.g);
  int answered = 0;
  while (place.due > answered && answered <= 2 * kComputerTurnSteps) {
    ++answered;
    finish_computer_step(t.g, t.levels.normal.choose_action(t.g), 0, 1);
  }
  EXPECT_EQ(answered, kComputerTurnSteps);
  EXPECT_TRUE(t.g.computer_turn.cut_short);
  EXPECT_EQ(WholeState(t.g), before);
  EXPECT_EQ(t.board.messages.size(), 1u);
}

// What a turn has searched adds up over its steps, wherever they are thought
// about, and starts afresh with the next turn.
TEST(ComputerTurn, CountsItsStepsAndPositionsAndStartsAfreshEachTurn) {
  ComputerToMove t;
  t.hand(1, {cards::novice, cards::pikeman, cards::vesk}).center({cards::maelis});
  std::uint64_t told = 0;
  t.g.on_computer_step = [&told](double, std::uint64_t nodes) { told += nodes; };
  start_turn(t.g);
  ASSERT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_GT(t.g.computer_turn.steps, 1);
  EXPECT_GT(told, 0u);
  EXPECT_EQ(t.g.computer_turn.positions, told);

  const std::uint64_t on_the_spot = told;
  WaitingPlace place;
  t.g.thinking_place = &place;
  finish_computer_step(t.g, {ActionKind::end, 0, 0}, 0, 5);
  EXPECT_EQ(t.g.computer_turn.positions, on_the_spot + 5);

  continue_clicked(t.g);
  EXPECT_EQ(t.g.computer_turn.steps, 0);
  EXPECT_EQ(t.g.computer_turn.positions, 0u);
}

// A turn that has searched all its positions goes on with glances: each
// further step of every level that searches looks at no more than that.
TEST(ComputerTurn, AStepSearchesNoMoreThanItsTurnHasLeft) {
  for (Level level : {Level::normal, Level::hard, Level::expert}) {
    SCOPED_TRACE(level_name(level));
    std::uint64_t searched[2] = {};
    // Expert's whole step, continuations and all, is not worth the wait here.
    const std::uint64_t first = level == Level::expert ? kComputerTurnPositions : 0;
    for (const std::uint64_t spent : {first, kComputerTurnPositions}) {
      // Nothing in hand and Runes and Power for several cards: a hundred
      // thousand positions to weigh, none forced.
      test::Dealt t("4", 3);
      t.computers_only();
      pile_clear(t.g.hand[t.g.current_player]);
      t.g.turn_runes = 10;
      t.g.turn_power = 10;
      ComputerPlayer& player = t.levels.of(level);
      t.g.computer_players[t.g.current_player] = &player;
      t.g.computer_turn.positions = spent;
      const std::uint64_t before = player.positions_searched();
      computer_choice(t.g);
      searched[spent == 0 ? 0 : 1] = player.positions_searched() - before;
    }
    if (level != Level::expert) {
      EXPECT_GT(searched[0], kGlancePositions) << "a rich step";
    }
    EXPECT_GT(searched[1], 0u);
    EXPECT_LE(searched[1], kGlancePositions + 100);
  }
}

}  // namespace
}  // namespace zarnith
