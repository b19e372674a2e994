/*
 * Exercises the turn cycle of the engine, using the test::Table fixture to set up seats, piles and
 * counters directly. gain_honor moves Honor out of the pool and sets game_ending when that empties
 * it. start_turn, done_clicked and continue_clicked decide by seat and action_mode whether a turn
 * ends. end_turn cleans up, draws, passes the turn and hands a turn file to turn_file_sink. Once
 * the seat in last_turn_player has finished, end_game scores every seat and leaves the game in
 * review mode.
 */
#include "engine/turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/deal.h"
#include "state/invariants.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using Cards = std::vector<CardId>;
using Lines = std::vector<std::string>;

// A table that keeps the turn files it would write.
struct Turns : test::Table {
  // Keeps each text handed to turn_file_sink, in order, so the tests can count the changes of turn
  // that wrote a file.
  std::vector<std::string> files;
  explicit Turns(int players = 2) : Table(players) {
    // The lambda captures this, so the texts land in this object's files vector.
    g.turn_file_sink = [this](Game&, const std::string& text) { files.push_back(text); };
  }
};

TEST(GainHonor, MovesHonorFromThePoolAndMarksTheLastRound) {
  struct Case {
    int pool, amount;
    int want_pool, want_points, want_ending;
  };
  // Worked example for the first row: the pool holds 2 and the seat gains 3. The seat still gets
  // all 3 (4 becomes 7), the pool is clamped to 0, and game_ending becomes 1 because the pool went
  // from positive to empty. A pool of 0 or below before the gain never sets the end.
  const Case cases[] = {
      {2, 3, 0, 3, 1},    // more than is left: the full amount, the pool shows 0
      {3, 3, 0, 3, 1},    // exactly what is left
      {3, 2, 1, 2, 0},    // less than is left
      {0, 3, 0, 3, 0},    // already empty: no new end
      {-4, 1, 0, 1, 0},   // dealt below 0: never ends the game
      {90, 0, 90, 0, 0},  // nothing gained
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pool << " in the pool, " << c.amount << " gained");
    test::Table t(2);
    t.g.honor_pool = static_cast<std::int16_t>(c.pool);
    t.g.honor_points[1] = 4;
    gain_honor(t.g, 1, c.amount);
    EXPECT_EQ(t.g.honor_pool, c.want_pool);
    EXPECT_EQ(t.g.honor_points[1], 4 + c.want_points);
    EXPECT_EQ(t.g.game_ending, c.want_ending);
    // The board's alarm is shown exactly when this gain began the end of the game.
    EXPECT_EQ(t.board.pool_alarm, c.want_ending == 1);
  }
}

// A settings value of "lots" is read by new_game as a pool of 0. The seat still gains the full 5,
// and the pool neither changes nor ends the game.
TEST(GainHonor, APoolThatReadAsZeroNeverEndsTheGame) {
  test::Table t(2);
  t.board.current_settings.honor = "lots";
  new_game(t.g, t.g.board.settings());
  gain_honor(t.g, 0, 5);
  EXPECT_EQ(t.g.game_ending, 0);
  EXPECT_EQ(t.g.honor_pool, 0);
  EXPECT_EQ(t.g.honor_points[0], 5);
}

// A game dealt the largest pool can bring a seat's Honor to the top of what
// the count holds: it stays there instead of turning negative.
TEST(GainHonor, StopsAtTheLargestCount) {
  test::Table t(2);
  t.g.honor_pool = 0;
  t.g.honor_points[1] = 32760;
  gain_honor(t.g, 1, 20);
  // 32760 + 20 would be 32780, past the int16 limit of 32767, so the count is clamped at 32767.
  EXPECT_EQ(t.g.honor_points[1], 32767);
}

TEST(GainHonor, WhileSearchingTheGameEndsButTheLabelsStay) {
  test::Table t(2);
  t.g.honor_pool = 1;
  // During a search, game_ending is still set, but the board's labels are left as they were.
  t.g.simulating = true;
  gain_honor(t.g, 1, 2);
  EXPECT_EQ(t.g.game_ending, 1);
  EXPECT_FALSE(t.board.pool_alarm);
}

TEST(StartTurn, PromptsThePersonOrLetsAComputerSeatAct) {
  struct Case {
    const char* what;
    int seat;
    ActionMode mode;
    bool simulating;
    bool want_prompt;
    ActionMode want_mode;
  };
  // Seat 0 is the person, and only its action mode shows the prompt and the Done button. Seat 1 in
  // action mode runs its step inside start_turn and ends up waiting. Other modes are left as they
  // are, and so is any seat while simulating.
  const Case cases[] = {
      {"person, action", 0, ActionMode::action, false, true, ActionMode::action},
      {"person, pending choice", 0, ActionMode::free_hero, false, false, ActionMode::free_hero},
      {"computer, action: its step runs", 1, ActionMode::action, false, false, ActionMode::waiting},
      {"computer, paused for the person", 1, ActionMode::deep_kraken, false, false,
       ActionMode::deep_kraken},
      {"computer, waiting", 1, ActionMode::waiting, false, false, ActionMode::waiting},
      {"computer, inside a search", 1, ActionMode::action, true, false, ActionMode::action},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Table t(2);
    t.g.current_player = static_cast<std::int16_t>(c.seat);
    t.g.action_mode = c.mode;
    t.g.simulating = c.simulating;
    t.board.hide_piles();
    start_turn(t.g);
    EXPECT_EQ(t.g.action_mode, c.want_mode);
    EXPECT_EQ(t.board.prompt_visible, c.want_prompt);
    EXPECT_EQ(t.board.done_visible, c.want_prompt);
    if (c.want_prompt) {
      EXPECT_EQ(t.board.prompt, "Choose a card to play / acquire / defeat");
      EXPECT_EQ(t.board.done_caption, "Done");
    }
    // The piles were hidden first, so their visibility here comes from start_turn alone and
    // follows the seat, whatever the mode.
    EXPECT_EQ(t.board.piles_visible, c.seat == 0);
  }
}

// With seat 0 also a computer, start_turn lets it act at once. The game is left waiting, with
// Continue shown.
TEST(StartTurn, EverySeatIsAComputerSeatWithoutAPerson) {
  test::Table t(2);
  t.computers_only();
  start_turn(t.g);
  EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_TRUE(t.board.continue_visible);
}

TEST(DoneClicked, DependsOnTheMode) {
  struct Case {
    ActionMode mode;
    bool ends_turn;
    ActionMode want_mode;
  };
  // Only action mode ends the turn: the turn passes to seat 1, one file is written, and the
  // computer's turn leaves the game waiting. In the two banish modes, Done declines the banish and
  // brings back the action prompt. In every other mode Done does nothing.
  const Case cases[] = {
      {ActionMode::action, true, ActionMode::waiting},  // seat 1's stand-in step has run
      {ActionMode::banish_center, false, ActionMode::action},
      {ActionMode::banish_hand_or_discard, false, ActionMode::action},
      {ActionMode::mirror_dancer, false, ActionMode::mirror_dancer},
      {ActionMode::free_hero, false, ActionMode::free_hero},
      {ActionMode::free_monster, false, ActionMode::free_monster},
      {ActionMode::review, false, ActionMode::review},
      {ActionMode::waiting, false, ActionMode::waiting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(mode_name(c.mode));
    Turns t;
    t.g.action_mode = c.mode;
    done_clicked(t.g);
    EXPECT_EQ(t.g.current_player, c.ends_turn ? 1 : 0);
    EXPECT_EQ(t.files.size(), c.ends_turn ? 1u : 0u);
    EXPECT_EQ(t.g.action_mode, c.want_mode);
    if (c.want_mode == ActionMode::action) {
      EXPECT_EQ(t.board.prompt, "Choose a card to play / acquire / defeat");
      EXPECT_EQ(t.board.done_caption, "Done");
    }
  }
}

TEST(DoneClicked, DecliningTheDiscardBanishOfAFlawedHorrorClosesTheViewer) {
  Turns t;
  t.discard(0, {cards::novice});
  t.g.action_mode = ActionMode::flawed_horror;
  // The discard pile is open in the viewer, as it would be while the banish choice is pending.
  t.board.load_pictures(t.g.discard[0], PileKind::discard, 0, "Your Discard Pile");
  done_clicked(t.g);
  EXPECT_FALSE(t.board.viewer_visible);
  EXPECT_EQ(t.g.current_player, 0);
  EXPECT_TRUE(t.files.empty());
}

// Continue closes the activity panel and hides itself, then ends the computer's turn. The person's
// turn then begins with the prompt shown.
TEST(ContinueClicked, EndsAFinishedComputerTurnOnly) {
  Turns t;
  t.g.current_player = 1;
  t.g.action_mode = ActionMode::waiting;
  t.board.add_ai_play(t.g, cards::vesk, 0);
  t.board.show_continue();
  continue_clicked(t.g);
  EXPECT_FALSE(t.board.activity_open);
  EXPECT_FALSE(t.board.continue_visible);
  EXPECT_EQ(t.g.current_player, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_TRUE(t.board.prompt_visible);

  // The person's own turn is not ended by a stray Continue.
  continue_clicked(t.g);
  EXPECT_EQ(t.g.current_player, 0);
  // The count stays at one: the second click wrote no file.
  EXPECT_EQ(t.files.size(), 1u);
}

TEST(EndTurn, CleansUpDrawsAndPassesTheTurn) {
  using namespace cards;
  Turns t(3);
  t.hand(0, {vesk, maelis})
      .played(0, {novice, pikeman})
      .discard(0, {dreadblade})
      .deck(0, {grovekeepers, novice, novice, pikeman, wraith, maelis})
      .constructs(0, {tunnelbot, elderbark_rod, prism_nexus_engine}, {0, 3, 0});
  // Worked example: the played cards, the hand and the old discard all go to the discard pile.
  // Five of the six deck cards are drawn, leaving maelis behind.
  Game& g = t.g;
  g.cog_runes = 2;
  g.construct_runes = 1;
  g.wildroot_hero_played = 1;
  g.monster_defeated = 1;
  g.courier_pending = 1;
  g.cog_construct_played = 1;
  g.turn_runes = 4;
  g.turn_power = 2;

  end_turn(g);

  // The person's piles are shown, and so kept, in card order.
  EXPECT_EQ(cards_of(g.discard[0]), (Cards{pikeman, novice, maelis, dreadblade, vesk}));
  EXPECT_TRUE(g.played[0].empty());
  EXPECT_EQ(cards_of(g.hand[0]), (Cards{pikeman, novice, novice, grovekeepers, wraith}));
  EXPECT_EQ(cards_of(g.deck[0]), (Cards{maelis}));
  // Passive constructs start the turn used up, the others ready.
  EXPECT_EQ(g.construct_used[0][0], 1);
  EXPECT_EQ(g.construct_used[0][1], 0);
  EXPECT_EQ(g.construct_used[0][2], 1);
  // The unary plus promotes each field to int, so the list has one element type whatever the
  // fields' own widths.
  for (int v : {+g.cog_runes, +g.construct_runes, +g.wildroot_hero_played, +g.monster_defeated,
                +g.courier_pending, +g.cog_construct_played, +g.turn_runes, +g.turn_power}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(t.board.log, (Lines{"Human is done.", "--------------------"}));
  EXPECT_EQ(g.current_player, 1);
  // The file is written for the coming turn, before that turn starts.
  ASSERT_EQ(t.files.size(), 1u);
  // The file starts with the number of the coming seat, 1, followed by CRLF.
  EXPECT_EQ(t.files[0].substr(0, 5), " 1 \r\n");
  // Seat 1 is a computer: its turn runs inside end_turn and stops to wait for Continue.
  EXPECT_EQ(g.action_mode, ActionMode::waiting);
}

TEST(EndTurn, TheLastSeatPassesTheTurnToSeatZero) {
  Turns t(3);
  t.g.current_player = 2;
  t.g.action_mode = ActionMode::waiting;
  continue_clicked(t.g);
  EXPECT_EQ(t.g.current_player, 0);
  // Seat 2 is named Yellow, and the turn after it wraps round to seat 0.
  EXPECT_EQ(t.board.log, (Lines{"Yellow is done.", "--------------------"}));
}

// Seat 0 is the last seat to play before the end, but one extra turn is pending. The first Done
// spends that extra turn and gives seat 0 another turn. The second Done ends the game.
TEST(EndTurn, AnExtraTurnComesBeforeTheEndOfTheGame) {
  Turns t(2);
  t.g.game_ending = 1;
  t.g.last_turn_player = 0;
  t.g.extra_turns = 1;
  done_clicked(t.g);
  EXPECT_EQ(t.g.current_player, 0);
  EXPECT_EQ(t.g.extra_turns, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_EQ(t.board.log,
            (Lines{"Human is done.", "--------------------", "Human takes an extra turn"}));
  EXPECT_EQ(t.files.size(), 1u);

  done_clicked(t.g);
  EXPECT_EQ(t.g.action_mode, ActionMode::review);
  EXPECT_EQ(t.g.current_player, 1);
  EXPECT_EQ(t.files.size(), 2u);  // written after the end as well
}

// Ends the current turn the way the board would: Done for the person,
// Continue after a computer turn.
void finish_turn(Game& g) {
  // Done for the person's seat, Continue for a computer seat, which is expected to be waiting.
  if (is_human(g, g.current_player)) {
    done_clicked(g);
  } else {
    continue_clicked(g);
  }
}

TEST(EndTurn, TheGameEndsAfterTheTurnOfTheSeatBeforeTheFirstPlayer) {
  // Three seats, seat 0 went first, so seat 2 has the last turn.
  struct Case {
    // Seat whose turn takes the last of the pool.
    int emptied_in_turn_of;
    int turns_until_the_end;
  };
  // The turns left count from the emptying seat through seat 2. Emptying in seat 0's turn leaves
  // seats 0, 1 and 2 to finish, so 3 turns.
  const Case cases[] = {{0, 3}, {1, 2}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "pool emptied in seat " << c.emptied_in_turn_of << "'s turn");
    Turns t(3);
    t.g.last_turn_player = 2;
    t.g.current_player = static_cast<std::int16_t>(c.emptied_in_turn_of);
    t.g.honor_pool = 2;
    gain_honor(t.g, c.emptied_in_turn_of, 2);
    // Computer seats must be waiting for Continue to end their turn.
    if (c.emptied_in_turn_of != 0) t.g.action_mode = ActionMode::waiting;
    int turns = 0;
    // The cap of 10 stops the loop if the game never reaches review.
    while (t.g.action_mode != ActionMode::review && turns < 10) {
      EXPECT_FALSE(t.board.end_game_visible);
      finish_turn(t.g);
      ++turns;
    }
    EXPECT_EQ(turns, c.turns_until_the_end);
    EXPECT_TRUE(t.board.end_game_visible);
    // One result message shows that end_game ran only once.
    EXPECT_EQ(t.board.messages.size(), 1u);
  }
}

TEST(EndGame, NamesTheWinnerAndEverySeatsScore) {
  using namespace cards;
  test::Table t(2);
  // Human: 12 won and 28 on cards; the played row does not count.
  t.hand(0, {maelis})                                 // 4
      .deck(0, {prism_lance, valdren})                // 8 + 3
      .discard(0, {ideal_schematic, novice})          // 6 + 0
      .constructs(0, {clockwork_shrine, dusk_ember})  // 5 + 2
      .played(0, {prism_lance});
  // Red: 10 won and 25 on cards.
  t.hand(1, {ideal_schematic, prism_nexus_engine})  // 6 + 7
      .deck(1, {brass_titan})                       // 2
      .discard(1, {prism_lance})                    // 8
      .constructs(1, {dusk_ember});                 // 2
  t.g.honor_points[0] = 12;
  t.g.honor_points[1] = 10;

  // Each score is Honor won plus the card values in hand, deck, discard and constructs. The human
  // has 12 + 28 = 40 and Red has 10 + 25 = 35, so Human wins.
  end_game(t.g);

  const std::string result =
      "Winner: Human\rHuman: 40 (12 from points, 28 from cards)\r"
      "Red: 35 (10 from points, 25 from cards)\r";
  EXPECT_EQ(t.board.messages, Lines{result});
  EXPECT_TRUE(t.board.end_game_visible);
  EXPECT_EQ(t.board.end_game_text,
            result +
                "\r\rYou can click on a player's deck, hand, or discard pile to see the contents "
                "of those zones.  Hit 'N' to start a new game.");
  // At the end the piles are hidden and the game sits in review mode.
  EXPECT_FALSE(t.board.piles_visible);
  EXPECT_EQ(t.g.action_mode, ActionMode::review);
}

TEST(EndGame, TiedWinnersAreNamedLowestSeatFirstThenFromTheTopDown) {
  struct Case {
    std::array<std::int16_t, 4> points;
    const char* want;
  };
  // Seats 0 to 3 are named Human, Red, Yellow and Green. In {5,5,5,5}, seat 0 comes first and the
  // rest run from seat 3 down to seat 1.
  const Case cases[] = {
      {{5, 5, 5, 3}, "Winners: Human and Yellow and Red"},
      {{5, 5, 5, 5}, "Winners: Human and Green and Yellow and Red"},
      {{1, 6, 2, 6}, "Winners: Red and Green"},
      {{0, 0, 0, 1}, "Winner: Green"},
  };
  for (const Case& c : cases) {
    test::Table t(4);
    // No cards are dealt, so each score equals the points copied in.
    std::copy(c.points.begin(), c.points.end(), t.g.honor_points.begin());
    end_game(t.g);
    ASSERT_EQ(t.board.messages.size(), 1u);
    const std::string& text = t.board.messages[0];
    // Only the first line of the message, up to the first \r, is checked.
    EXPECT_EQ(text.substr(0, text.find('\r')), c.want);
  }
}

TEST(WholeGame, SeatsTakeTurnsInOrderUntilThePoolRunsOut) {
  Turns t(4);
  t.board.current_settings.number_of_players = "4";
  t.board.current_settings.honor = "3";
  // New game with four seats and an Honor pool of 3.
  new_game(t.g, t.g.board.settings());
  // The turn file is written at every change of turn, after the finished
  // turn has been cleaned up and before the next one starts.
  int changes = 0;
  // Replaces the sink, so each change of turn is checked and not stored in files.
  t.g.turn_file_sink = [&](Game& g, const std::string&) {
    ++changes;
    EXPECT_EQ(check_invariants(g), "");
    for (int s = 0; s < 4; ++s) {
      // Every seat's hand is checked, not only the seat that just finished.
      EXPECT_EQ(g.hand[s].size(), 5);
      EXPECT_TRUE(g.played[s].empty());
    }
    EXPECT_EQ(g.turn_runes + g.turn_power + g.cog_runes + g.construct_runes, 0);
  };
  // Kept so the test can check that the game ends with the turn passed back to this seat.
  const int first = t.g.current_player;
  start_turn(t.g);
  for (int turn = 0; turn < 200 && t.g.action_mode != ActionMode::review; ++turn) {
    // Unless a computer seat has already done so, someone takes the last of
    // the pool in the sixth turn.
    if (turn == 5 && t.g.honor_pool > 0) gain_honor(t.g, t.g.current_player, t.g.honor_pool);
    finish_turn(t.g);
  }
  ASSERT_EQ(t.g.action_mode, ActionMode::review);

  std::map<std::string, int> turns;
  int ends = 0;
  for (const std::string& line : t.board.log) {
    // 9 is the length of " is done." Each such line counts one turn for its name and one change of
    // turn overall.
    if (line.ends_with(" is done.")) ++turns[line.substr(0, line.size() - 9)], ++ends;
    // 20 is the length of " takes an extra turn". Extra turns are subtracted so they do not upset
    // the equal counts.
    if (line.ends_with(" takes an extra turn")) --turns[line.substr(0, line.size() - 20)];
  }
  // Extra turns aside, every seat has had the same number of turns, and the
  // game ended after the seat before the first player.
  ASSERT_EQ(turns.size(), 4u);
  for (const auto& [name, count] : turns) EXPECT_EQ(count, turns["Human"]) << name;
  EXPECT_GE(turns["Human"], 1);
  EXPECT_EQ(t.g.current_player, first);
  // One file per "is done" line, including the turn that ended the game.
  EXPECT_EQ(changes, ends);
}

}  // namespace
}  // namespace zarnith
