#include "engine/undo.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/clicks.h"
#include "engine/game_file.h"
#include "engine/turn.h"
#include "state/turn_file.h"
#include "support/table.h"
#include "support/whole_state.h"

namespace zarnith {
namespace {

using test::Table;
using test::WholeState;

// Everything an undo must bring back.
struct Moment {
  WholeState state;
  std::int16_t choice_limit;
  std::string rng;
  std::vector<std::string> log;
  BoardShown shown;

  explicit Moment(Table& t)
      : state(t.g), choice_limit(t.g.choice_limit), log(t.board.log), shown(t.board.shown()) {
    std::ostringstream out;
    out << t.g.rng;
    rng = out.str();
  }
  friend bool operator==(const Moment&, const Moment&) = default;
};

struct UndoTable : Table {
  UndoHistory history;

  UndoTable() : Table(2) {
    hand(0, {cards::novice, cards::pikeman, cards::umbrane_acolyte, cards::pathfinder_sage});
    discard(0, {cards::novice});
    deck(0, {cards::vesk, cards::fiendbane});
    constructs(0, {cards::dusk_ember});
    center({cards::fiendbane, cards::cinder_sprite});
    center_deck({cards::tavrin, cards::gloomfang});
    g.turn_runes = 3;
    start_turn(g);
  }
  // One input of the person's, as the window passes it on.
  void give(const std::function<void(Game&)>& input) {
    history.before_input(g);
    input(g);
    history.after_input(g);
  }
  int hand_position(CardId c) const { return pile_find(g.hand[0], c); }
};

// Each kind of action, undone one at a time back to the start of the turn:
// every step gives back exactly the game and the board it was taken from.
TEST(Undo, TakesBackEachActionExactlyToTheStartOfTheTurn) {
  UndoTable t;
  std::vector<Moment> before;
  const std::vector<std::function<void(Game&)>> actions = {
      [&](Game& g) { hand_clicked(g, t.hand_position(cards::novice)); },   // a card played
      [](Game& g) { construct_clicked(g, 0); },                            // a construct used
      [](Game& g) { center_clicked(g, kStockRuneweaverSlot); },            // a stock card bought
      [&](Game& g) { hand_clicked(g, t.hand_position(cards::pikeman)); },  // Power for the Imp
      [](Game& g) { center_clicked(g, kStockImpSlot); },                   // a monster defeated
      [&](Game& g) { hand_clicked(g, t.hand_position(cards::umbrane_acolyte)); },  // a choice
      [](Game& g) { viewer_clicked(g, 0); },                                       // ...answered
  };
  for (const auto& action : actions) {
    before.emplace_back(t);
    t.give(action);
    ASSERT_FALSE(Moment(t) == before.back()) << "action " << before.size() << " did nothing";
  }
  ASSERT_EQ(t.history.steps(), actions.size());
  ASSERT_EQ(t.g.banished.size(), 1);

  while (!before.empty()) {
    ASSERT_TRUE(t.history.can_undo(t.g)) << t.history.why_not(t.g);
    t.history.undo(t.g);
    EXPECT_EQ(Moment(t), before.back()) << "undoing action " << before.size();
    before.pop_back();
  }
  EXPECT_EQ(t.history.why_not(t.g), "Nothing to undo: you have not acted yet this turn.");
  // The choice undone came back with its viewer; the turn plays on from the start.
  t.give([&](Game& g) { hand_clicked(g, t.hand_position(cards::novice)); });
  EXPECT_EQ(t.g.turn_runes, 4);
}

TEST(Undo, StopsWhereSomethingHiddenCameToLight) {
  struct Case {
    const char* what;
    std::function<void(UndoTable&)> reveal;
    const char* why_not;
    // An action after it, which can be undone back to that moment.
    std::function<void(Game&)> after;
  };
  const Case cases[] = {
      {"a card drawn",
       [](UndoTable& t) {
         t.give([&](Game& g) { hand_clicked(g, t.hand_position(cards::pathfinder_sage)); });
       },
       "Cannot undo further: a card was drawn.", [](Game& g) { done_clicked(g); }},
      {"a card turned up in the center row",
       [](UndoTable& t) { t.give([](Game& g) { center_clicked(g, 0); }); },
       "Cannot undo further: a new card was turned up.", [](Game& g) { construct_clicked(g, 0); }},
  };
  for (const Case& c : cases) {
    UndoTable t;
    t.give([&](Game& g) { hand_clicked(g, t.hand_position(cards::novice)); });
    t.give([&](Game& g) { hand_clicked(g, t.hand_position(cards::pikeman)); });
    ASSERT_EQ(t.history.steps(), 2u) << c.what;
    c.reveal(t);
    EXPECT_FALSE(t.history.can_undo(t.g)) << c.what;
    EXPECT_EQ(t.history.why_not(t.g), c.why_not) << c.what;
    const Moment revealed(t);
    t.give(c.after);
    ASSERT_TRUE(t.history.can_undo(t.g)) << c.what;
    t.history.undo(t.g);
    EXPECT_EQ(Moment(t), revealed) << c.what;
    EXPECT_EQ(t.history.why_not(t.g), c.why_not) << c.what;
  }
}

// The window closes in the person's turn with three cards played. The
// history kept in game.txt, put back into the game read from it, takes back
// the same steps as the history that was never closed.
TEST(Undo, ComesBackFromTheKeptGameAndTakesBackTheSameSteps) {
  test::Dealt t("2", 3);
  t.g.current_player = 0;
  start_turn(t.g);
  UndoHistory undo;
  std::vector<Moment> before;
  for (int i = 0; i < 3; ++i) {
    before.emplace_back(t);
    undo.before_input(t.g);
    hand_clicked(t.g, 0);
    undo.after_input(t.g);
  }
  ASSERT_EQ(undo.steps(), 3u);

  const std::string text = game_file_text(t.g, {60, true}, {undo.kept(), {}});
  GameFile file;
  std::string why;
  ASSERT_TRUE(parse_game_file(text, file, why)) << why;
  EXPECT_EQ(file.history.undo, undo.kept());
  Table copy;
  restore_game_file(copy.g, file);
  UndoHistory history;
  history.restore(copy.g, file.history.undo);
  EXPECT_EQ(Moment(copy), Moment(t));
  // Kept again, the game and its history are the very same text.
  EXPECT_EQ(game_file_text(copy.g, {60, true}, {history.kept(), {}}), text);

  while (!before.empty()) {
    ASSERT_TRUE(history.can_undo(copy.g)) << history.why_not(copy.g);
    history.undo(copy.g);
    undo.undo(t.g);
    EXPECT_EQ(Moment(copy), before.back()) << "undoing card " << before.size();
    EXPECT_EQ(Moment(copy), Moment(t));
    before.pop_back();
  }
  EXPECT_EQ(history.why_not(copy.g), "Nothing to undo: you have not acted yet this turn.");
}

TEST(Undo, KeepsNoStepForAClickThatDidNothing) {
  UndoTable t;
  t.g.turn_runes = 0;
  t.give([](Game& g) { center_clicked(g, kStockRuneweaverSlot); });
  EXPECT_EQ(t.history.steps(), 0u);
  EXPECT_FALSE(t.history.can_undo(t.g));
}

TEST(Undo, BelongsToThePersonsOwnTurn) {
  UndoTable t;
  t.give([&](Game& g) { hand_clicked(g, t.hand_position(cards::novice)); });
  ASSERT_TRUE(t.history.can_undo(t.g));
  // Done ends the turn: a computer seat plays, and nothing of the person's
  // turn can come back.
  t.give([](Game& g) { done_clicked(g); });
  ASSERT_NE(t.g.current_player, 0);
  EXPECT_EQ(t.history.steps(), 0u);
  EXPECT_EQ(t.history.why_not(t.g), "Undo takes back your own actions, in your own turn.");
  const Moment waiting(t);
  t.history.undo(t.g);
  EXPECT_EQ(Moment(t), waiting);
  t.give([](Game& g) { continue_clicked(g); });
  ASSERT_EQ(t.g.current_player, 0);
  EXPECT_EQ(t.history.why_not(t.g), "Nothing to undo: you have not acted yet this turn.");
}

}  // namespace
}  // namespace zarnith
