#include "engine/game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/clicks.h"
#include "engine/deal.h"
#include "engine/seat_kind.h"
#include "engine/turn.h"
#include "state/check_value.h"
#include "support/table.h"
#include "support/whole_state.h"

namespace zarnith {
namespace {

using test::Dealt;
using test::Table;
using test::WholeState;

// The person ends each turn at once; Continue after each computer turn.
void advance(Game& g) {
  if (g.action_mode == ActionMode::waiting) {
    continue_clicked(g);
  } else if (is_human(g, g.current_player) && g.action_mode == ActionMode::action) {
    autoplay(g);
    done_clicked(g);
  }
}

}  // namespace

void PrintTo(const BoardShown& s, std::ostream* os) {
  *os << "prompt " << s.prompt_visible << " \"" << s.prompt << "\", done " << s.done_visible
      << " \"" << s.done_caption << "\", piles " << s.piles_visible << ", activity "
      << s.activity_open << " (" << s.ai_played.size() << " " << s.ai_bought.size() << " "
      << s.ai_defeated.size() << "), continue " << s.continue_visible << ", end "
      << s.end_game_visible << ", viewer " << s.viewer_visible << " \"" << s.viewer_title << "\"";
}

namespace {

std::string rng_text(const Game& g) {
  std::ostringstream out;
  out << g.rng;
  return out.str();
}

// A game on a board of its own, put back from a game file's text.
std::unique_ptr<Table> restored(const std::string& text) {
  GameFile file;
  std::string why;
  EXPECT_TRUE(parse_game_file(text, file, why)) << why;
  auto t = std::make_unique<Table>();
  restore_game_file(t->g, file);
  return t;
}

void expect_same(Table& a, Table& b) {
  EXPECT_EQ(WholeState(a.g), WholeState(b.g));
  EXPECT_EQ(a.g.choice_limit, b.g.choice_limit);
  EXPECT_EQ(rng_text(a.g), rng_text(b.g));
  EXPECT_EQ(a.board.log, b.board.log);
  EXPECT_EQ(a.board.shown(), b.board.shown());
  EXPECT_EQ(a.board.last_turn, b.board.last_turn);
  EXPECT_EQ(a.board.pool_alarm, b.board.pool_alarm);
  EXPECT_EQ(a.board.seat_rows, b.board.seat_rows);
}

// From several moments of a game (the deal, a finished computer turn, the
// person's turn, the end), the kept game comes back whole and then plays on
// exactly as the game it was kept from: the same draws, the same result.
TEST(GameFile, AKeptGameComesBackAndPlaysOnTheSame) {
  for (const int moment : {0, 1, 4, 9}) {
    SCOPED_TRACE("after " + std::to_string(moment) + " inputs");
    Dealt live("3", 11, "20");
    start_turn(live.g);
    for (int i = 0; i < moment; ++i) advance(live.g);
    const GameKeeping keeping{20, moment > 0};
    const std::string text = game_file_text(live.g, keeping);
    EXPECT_EQ(text.rfind("zarnith game 3\r\nplayers 3\r\nhonor 20\r\nacted ", 0), 0u);
    std::unique_ptr<Table> copy = restored(text);
    expect_same(live, *copy);
    EXPECT_EQ(game_file_text(copy->g, keeping), text);

    for (int step = 0; step < 200 && live.g.action_mode != ActionMode::review; ++step) {
      advance(live.g);
      advance(copy->g);
      ASSERT_EQ(game_file_text(copy->g, keeping), game_file_text(live.g, keeping))
          << "step " << step;
    }
    EXPECT_EQ(copy->g.action_mode, ActionMode::review);
    expect_same(live, *copy);
  }
}

// A choice waiting for the person, with the viewer open on his discard pile,
// comes back with its prompt, its button and the viewer.
TEST(GameFile, APendingChoiceComesBackWithItsViewer) {
  Dealt t("2", 3);
  // An Umbrane Acolyte from the center deck into the person's hand, and a
  // card of his deck into his discard pile: the game keeps every card.
  Game& g = t.g;
  ASSERT_GE(pile_find(g.center_deck, cards::umbrane_acolyte), 0);
  pile_remove_at(g.center_deck, pile_find(g.center_deck, cards::umbrane_acolyte));
  pile_append(g.hand[0], cards::umbrane_acolyte);
  pile_append(g.discard[0], g.deck[0][0]);
  pile_remove_first(g.deck[0]);
  g.current_player = 0;
  start_turn(g);
  hand_clicked(g, pile_find(g.hand[0], cards::umbrane_acolyte));
  ASSERT_EQ(g.action_mode, ActionMode::banish_hand_or_discard);
  ASSERT_TRUE(t.board.viewer_visible);
  const std::string text = game_file_text(g, {60, true});

  std::unique_ptr<Table> copy = restored(text);
  expect_same(t, *copy);
  EXPECT_EQ(copy->board.viewer_title, "Your Discard Pile");
  EXPECT_EQ(copy->board.viewer_cards, t.board.viewer_cards);
  viewer_clicked(copy->g, 0);
  EXPECT_EQ(copy->g.banished[copy->g.banished.size() - 1], t.board.viewer_cards[0]);
  EXPECT_EQ(copy->g.action_mode, ActionMode::action);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string text_of(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The text with the first line that begins with `key` replaced.
std::string with_line(const std::string& text, const std::string& key, const std::string& line) {
  std::vector<std::string> lines = lines_of(text);
  for (std::string& l : lines) {
    if (l.rfind(key, 0) == 0) {
      l = line + "\r";
      break;
    }
  }
  return text_of(lines);
}

// A kept game edited by hand, given the check value of what it now holds.
std::string rechecked(const std::string& text) {
  std::vector<std::string> lines = lines_of(text);
  lines.pop_back();
  const std::string body = text_of(lines);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(check_value(body)));
  return body + "check " + hex + "\r\n";
}

// A damaged game file, and what its refusal must say.
struct Damage {
  const char* what;
  std::string text;
  const char* says;
};

// Each file is refused, saying why, and nothing of it is read into the game.
template <std::size_t N>
void expect_refused_whole(const Damage (&cases)[N]) {
  for (const Damage& c : cases) {
    GameFile untouched;
    untouched.player_count = 99;
    std::string why;
    EXPECT_FALSE(parse_game_file(c.text, untouched, why)) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(untouched.player_count, 99) << c.what << ": a refused file was half read";
  }
}

std::string kept_game() {
  Dealt t("3", 5);
  start_turn(t.g);
  while (t.g.action_mode != ActionMode::waiting) advance(t.g);
  return game_file_text(t.g, {90, true});
}

TEST(GameFile, RefusesEveryKindOfDamageWhole) {
  const std::string good = kept_game();
  const std::vector<std::string> lines = lines_of(good);
  const auto position_at = [&] {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("position ", 0) == 0) return i + 1;
    }
    return lines.size();
  }();
  const auto cut_at = [&](std::size_t n) {
    return text_of({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)});
  };
  std::vector<std::string> bad_value = lines;
  bad_value[position_at + 3] = " x \r";

  const Damage cases[] = {
      {"an empty file", "", "is empty"},
      {"a turn file", cut_at(0) + " 0 \r\n 5 \r\n", "is not a kept game"},
      {"another version", with_line(good, "zarnith game", "zarnith game 4"),
       "another version of the game (format 4)"},
      {"cut short in its position", cut_at(position_at + 20), "is short"},
      {"cut before its end", cut_at(lines.size() - 2), "ends before \"end\""},
      {"cut before its check value", cut_at(lines.size() - 1), "should hold its check value"},
      {"a byte changed that still reads", with_line(good, "line", "line Blue plays Novicf"),
       "does not match its check value"},
      {"a check value changed", with_line(good, "check", "check 0123456789abcdef"),
       "does not match its check value"},
      {"five players", with_line(good, "players", "players 5"), "from 2 to 4"},
      {"a mode nobody knows", with_line(good, "mode", "mode dancing"), "names no mode"},
      {"a broken random state", with_line(good, "random", "random 1 2 3"), "random generator"},
      {"a random state of zeros", with_line(good, "random", "random 0 0"), "random generator"},
      {"a stray backslash", with_line(good, "line", "line a\\q"), "backslash"},
      {"a damaged position", text_of(bad_value), "its position, from line"},
      {"Continue without a finished turn", with_line(good, "continue", "continue hidden"),
       "Continue"},
      {"the person's seat played by the computer", with_line(good, "kind person", "kind computer"),
       "person's seat"},
      {"a level that is no word", with_line(good, "kind computer", "kind computer Hard!"), "kind"},
      {"a level nobody knows", with_line(good, "kind computer", "kind computer clever"), "kind"},
      {"a card that does not exist", with_line(good, "activity", "activity open\r\nplayed 99"),
       "does not hold a card"},
      {"something after the end", good + "more\r\n", "goes on after the end"},
      {"a viewer on a seat not in play", with_line(good, "viewer", "viewer discard 3 X"),
       "should name a pile and a seat"},
  };
  expect_refused_whole(cases);
}

// A kept game without the undo history and the computer's turn, as the
// former formats wrote it.
std::vector<std::string> without_history(const std::string& text, const std::string& first) {
  std::vector<std::string> lines;
  for (const std::string& line : lines_of(text)) {
    if (line != "undo 0\r" && line != "stopped \r" && line != "computer 0\r") {
      lines.push_back(line);
    }
  }
  lines.front() = first + "\r";
  return lines;
}

// A game kept before the check value was added is still resumed.
TEST(GameFile, AFileOfTheFormerFormatWithoutACheckValueIsRead) {
  std::vector<std::string> lines = without_history(kept_game(), "zarnith game 1");
  ASSERT_EQ(lines.back().rfind("check ", 0), 0u);
  lines.pop_back();
  GameFile file;
  std::string why;
  EXPECT_TRUE(parse_game_file(text_of(lines), file, why)) << why;
  EXPECT_EQ(file.player_count, 3);
}

// A game kept before the undo history and the computer's turn were kept
// resumes with nothing to undo or explain.
TEST(GameFile, AFileOfFormatTwoWithoutTheHistoryIsRead) {
  const std::string text = rechecked(text_of(without_history(kept_game(), "zarnith game 2")));
  GameFile file;
  std::string why;
  ASSERT_TRUE(parse_game_file(text, file, why)) << why;
  EXPECT_EQ(file.player_count, 3);
  EXPECT_EQ(file.history, GameHistory{});
  // Format 2 knows nothing after its position: the new parts are refused.
  std::vector<std::string> lines = lines_of(kept_game());
  lines.front() = "zarnith game 2\r";
  EXPECT_FALSE(parse_game_file(rechecked(text_of(lines)), file, why));
  EXPECT_NE(why.find("should say \"end\""), std::string::npos) << why;
}

// The person's turn after two cards played, with two steps back and an
// account of the computer's turn (whose lines are the window's own).
struct KeptHistory {
  std::string text;
  GameHistory history;
};

KeptHistory kept_game_with_history() {
  Dealt t("3", 5);
  start_turn(t.g);
  for (int i = 0; i < 50 && !(t.g.current_player == 0 && t.g.action_mode == ActionMode::action);
       ++i) {
    if (t.g.action_mode == ActionMode::waiting) continue_clicked(t.g);
  }
  EXPECT_EQ(t.g.current_player, 0);
  UndoHistory undo;
  for (int i = 0; i < 2; ++i) {
    undo.before_input(t.g);
    hand_clicked(t.g, 0);
    undo.after_input(t.g);
  }
  EXPECT_EQ(undo.steps(), 2u);
  GameHistory history{undo.kept(), {"step finished", "seat 1 normal yes 0 0 5 no 3 no"}};
  history.undo.stopped_by = "a card was drawn \\ twice";
  // A step's generator is the game's unless the file says otherwise.
  history.undo.steps[0].rng.discard(1);
  return {game_file_text(t.g, {90, true}, history), history};
}

TEST(GameFile, KeepsTheUndoHistoryAndTheComputersTurn) {
  const KeptHistory kept = kept_game_with_history();
  GameFile file;
  std::string why;
  ASSERT_TRUE(parse_game_file(kept.text, file, why)) << why;
  EXPECT_EQ(file.history, kept.history);
  // The computer's lines are found where the file says they start.
  const std::vector<std::string> lines = lines_of(kept.text);
  EXPECT_EQ(lines[static_cast<std::size_t>(file.computer_turn_line - 1)], "step finished\r");
}

TEST(GameFile, RefusesDamageInTheHistoryWhole) {
  const std::string good = kept_game_with_history().text;
  const std::vector<std::string> lines = lines_of(good);
  std::size_t step_at = 0;
  while (lines[step_at].rfind("step ", 0) != 0) ++step_at;
  std::vector<std::string> bad_value = lines;
  bad_value[step_at + 4] = " x \r";
  std::vector<std::string> cut(lines.begin(),
                               lines.begin() + static_cast<std::ptrdiff_t>(step_at + 3));

  const Damage cases[] = {
      {"a damaged undo step", rechecked(text_of(bad_value)), "an undo step, from line"},
      {"cut inside an undo step", text_of(cut), "ends inside an undo step"},
      {"a step more than it holds", rechecked(with_line(good, "undo ", "undo 3")),
       "should begin with \"step\""},
      {"a step's log longer than the log",
       rechecked(with_line(good, "loglength", "loglength 99999")),
       "loglength must be a number from 0 to"},
      {"a stray backslash where it stopped", rechecked(with_line(good, "stopped", "stopped \\q")),
       "backslash"},
      {"more lines of the computer's turn than it holds",
       rechecked(with_line(good, "computer ", "computer 50")), "ends inside the computer's turn"},
      {"a byte of the history changed that still reads",
       with_line(good, "stopped", "stopped a card was drawn"), "does not match its check value"},
  };
  expect_refused_whole(cases);
}

TEST(GameFile, KeepsEachComputerSeatsLevel) {
  // Written with the level of the player seated; a plain "computer" (no
  // level) reads as Normal.
  const std::string text = rechecked(with_line(kept_game(), "kind computer", "kind computer hard"));
  GameFile file;
  std::string why;
  ASSERT_TRUE(parse_game_file(text, file, why)) << why;
  EXPECT_EQ(file.kinds, (std::vector<std::string>{"person", "computer hard", "computer normal"}));
  EXPECT_EQ(kind_level(file.kinds[1]), Level::hard);
  EXPECT_EQ(kind_level(file.kinds[2]), Level::normal);
  EXPECT_EQ(kind_level("computer"), Level::normal);
  ASSERT_TRUE(parse_game_file(rechecked(with_line(text, "kind computer hard", "kind computer")),
                              file, why));
  EXPECT_EQ(file.kinds[1], "computer");
}

TEST(GameFile, SaysWhenNoGameWasKept) {
  const std::filesystem::path folder = testing::TempDir();
  const GameFileRead missing = read_game_file(folder / "no-such-game.txt");
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.missing);
  const GameFileRead folder_read = read_game_file(folder);
  EXPECT_FALSE(folder_read.ok);
  EXPECT_FALSE(folder_read.missing);
  EXPECT_EQ(folder_read.why, "is a folder");
}

}  // namespace
}  // namespace zarnith
