// A computer seat's turn as the rules run it: step after step, each asked of
// the seat's own player through the one interface, until the seat ends its
// actions or a choice waits for the person.
#include "engine/computer_turn.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/computer_player.h"
#include "engine/turn.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::ComputerToMove;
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

}  // namespace
}  // namespace zarnith
