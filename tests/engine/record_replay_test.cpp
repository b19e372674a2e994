// A game played as the window plays it (the person's inputs, Undo and Redo
// Turn among them, and each computer step taken in its own event) leaves a
// record that replays to the very same game, whether it keeps his actions or,
// as records of the first format did, his clicks; a record that says
// otherwise than the game diverges, at the turn where it does, and an action
// the rules do not allow where the record holds it stops the replay there.
#include "ai/record_replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/apply_action.h"
#include "engine/clicks.h"
#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/questions.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "random_person.h"
#include "state/check_value.h"
#include "state/text_files.h"
#include "state/turn_file.h"
#include "version.h"

namespace zarnith {
namespace {

using test::Click;
using test::Input;
using test::RandomPerson;

class StepPlace : public ThinkingPlace {
 public:
  void think(Game&) override { due = true; }
  bool due = false;
};

// The window's way with a game, without the window: its input controller
// records the action each input takes as it hands the input to the rules.
struct WindowLikeGame {
  HeadlessBoard board;
  std::unique_ptr<Game> game;
  LevelPlayers players;
  StepPlace place;
  UndoHistory history;
  RecordWriter writer;
  RandomPerson person;
  std::mt19937_64 rng;
  std::filesystem::path folder;

  WindowLikeGame(std::uint64_t seed, int player_count, int version = kRecordFormatVersion)
      : person(seed), rng(seed) {
    folder = std::filesystem::temp_directory_path() /
             ("zarnith-record-test-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::create_directories(folder);
    board.current_settings.number_of_players = std::to_string(player_count);
    board.current_settings.honor = "45";
    game = std::make_unique<Game>(board, seed);
    Game& g = *game;
    g.data_dir = folder;  // Redo Turn reads save.txt from here
    g.thinking_place = &place;
    // The window's generator has dealt games before this one.
    g.rng.discard(seed * 7);
    const Level levels[] = {Level::easy, Level::easy, Level::easy, Level::easy};
    seat_levels(g, players, levels);
    writer.begin(g, board.current_settings, std::nullopt, 1000, 1000);
    if (version != kRecordFormatVersion) {
      // A record of clicks read back from before goes on as one.
      GameRecord clicks = writer.record();
      clicks.version = version;
      writer.go_on_with(clicks);
    }
    writer.listen_to(g);
    new_game(g, g.board.settings());
    save_turn_file(g);
    start_turn(g);
  }
  ~WindowLikeGame() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void computer_step() {
    writer.computer_step();
    place.due = false;
    const AiAction action = computer_choice(*game);
    finish_computer_step(*game, action, 0, 0);
  }

  // The person's inputs as the input controller passes them on.
  void give(const Click& c) {
    Game& g = *game;
    // The window answers a question within the input that raised it.
    if (c.input == Input::new_game || c.input == Input::yes || c.input == Input::no) return;
    if (c.input == Input::open_viewer || c.input == Input::close_viewer) {
      test::give(g, board, c);
      return;
    }
    if (c.input == Input::redo) {
      if (g.action_mode == ActionMode::review) return;
      writer.input(RecordInput::redo);
      place.due = false;
      redo_turn(g);
      history.forget();
      return;
    }
    if (c.input == Input::viewer && !board.viewer_shows(PileKind::discard, g.human_seat)) return;
    history.before_input(g);
    if (c.input == Input::autoplay) {
      std::vector<Action> taken;
      autoplay(g, [&taken](const Action& a) { taken.push_back(a); });
      writer.autoplay(taken);
    } else if (c.input == Input::done) {
      // Done never ends a computer seat's turn in the window.
      if (const std::optional<Action> a = done_action(g)) {
        writer.action(*a);
        apply_action(g, *a);
      }
    } else {
      if (const std::optional<Action> a = action_of(c)) writer.action(*a);
      test::give(g, board, c);
    }
    while (!pending_question(g).empty()) answer_question(g, rng() % 2 == 0);
    history.after_input(g);
  }

  std::optional<Action> action_of(const Click& c) const {
    const Game& g = *game;
    switch (c.input) {
      case Input::hand:
        return clicked_action(g, ClickZone::hand, c.position);
      case Input::center:
        return clicked_action(g, ClickZone::center, c.position);
      case Input::played:
        return clicked_action(g, ClickZone::played, c.position);
      case Input::construct:
        return clicked_action(g, ClickZone::constructs, c.position);
      case Input::viewer:
        return clicked_action(g, ClickZone::discard, c.position);
      case Input::done:
        return done_action(g);
      case Input::go_on:
        return continue_action(g);
      default:
        return std::nullopt;
    }
  }

  void play(int inputs) {
    Game& g = *game;
    for (int i = 0; i < inputs && g.action_mode != ActionMode::review; ++i) {
      if (place.due && rng() % 4 != 0) {
        computer_step();
        continue;
      }
      if (history.can_undo(g) && rng() % 6 == 0) {
        writer.input(RecordInput::undo);
        history.undo(g);
        continue;
      }
      // Redo Turn now and then, at any moment (the random person's own is rare).
      give(rng() % 150 == 0 ? Click{Input::redo} : person.choose(g, board, false));
    }
  }
};

std::string resigned(std::string text) {
  text.erase(text.rfind("check "));
  char value[17];
  std::snprintf(value, sizeof value, "%016llx", static_cast<unsigned long long>(check_value(text)));
  return text + "check " + value + "\n";
}

RecordRead reread(const std::string& text) {
  RecordRead read = parse_record(text);
  EXPECT_TRUE(read.ok) << read.why;
  return read;
}

TEST(RecordReplay, AWindowGameReplaysToTheSameGame) {
  struct Case {
    int seed;
    int players;
    int version;
  };
  // Every kind of line, by the format that writes it.
  std::string all[3];
  for (const Case& c : {Case{1, 2, 2}, Case{2, 3, 2}, Case{3, 2, 2}, Case{4, 4, 2}, Case{6, 2, 2},
                        Case{7, 3, 2}, Case{3, 2, 1}, Case{7, 3, 1}}) {
    SCOPED_TRACE(testing::Message()
                 << "seed " << c.seed << ", " << c.players << " players, format " << c.version);
    WindowLikeGame played(static_cast<std::uint64_t>(c.seed), c.players, c.version);
    played.play(4000);
    ASSERT_GE(played.writer.turns(), 4);
    const RecordRead read = reread(played.writer.text());
    EXPECT_EQ(read.record.version, c.version);
    all[c.version] += played.writer.text();

    RecordReplay replay(read.record);
    replay.deal();
    EXPECT_TRUE(replay.run()) << "turn " << replay.diverged_turn() << ": " << replay.divergence();
    EXPECT_EQ(replay.turn(), played.writer.turns());
    EXPECT_EQ(turn_file_text(replay.game()), turn_file_text(*played.game));
    EXPECT_EQ(replay.game().action_mode, played.game->action_mode);
    EXPECT_EQ(replay.board().log, played.board.log);
    EXPECT_TRUE(replay.at_end());
  }
  for (const char* line :
       {"\nundo\n", "\nredo\n", "\nstep\n", "\nautoplay ", "\nplay ", "\ntake ", "\nuse ",
        "\nend_turn\n", "\ngo_on\n", "\nbanish_discard ", "\nyes\n", "\nno\n", "\ndecline\n"}) {
    EXPECT_NE(all[2].find(line), std::string::npos) << line;
  }
  for (const char* line : {"\nundo\n", "\nstep\n", "\nautoplay\n", "\nhand ", "\ncenter ",
                           "\nanswer ", "\ndone\n", "\ncontinue\n"}) {
    EXPECT_NE(all[1].find(line), std::string::npos) << line;
  }
}

TEST(RecordReplay, ARecordThatSaysOtherwiseDivergesWhereItDoes) {
  WindowLikeGame played(5, 2);
  played.play(4000);
  const std::string text = played.writer.text();
  ASSERT_GE(played.writer.turns(), 5);

  // Turn 4's position noted otherwise: the first three replay, the fourth not.
  const std::size_t turn4 = text.find("\nturn 4 ") + 8;
  std::string other = text;
  other[turn4] = other[turn4] == '0' ? '1' : '0';
  RecordReplay changed(reread(resigned(other)).record);
  changed.deal();
  EXPECT_FALSE(changed.run());
  EXPECT_EQ(changed.diverged_turn(), 4) << changed.divergence();
  EXPECT_NE(changed.divergence().find("turn 4"), std::string::npos) << changed.divergence();

  // A computer step lost: the turn under way no longer ends as recorded.
  other = text;
  other.erase(other.find("\nstep\n"), 5);
  RecordReplay lost(reread(resigned(other)).record);
  lost.deal();
  EXPECT_FALSE(lost.run());
  EXPECT_GE(lost.diverged_turn(), 1);
}

// Where the record holds an action the rules do not allow, the replay stops
// at its line and says why, as the board would refuse it.
TEST(RecordReplay, AnActionNotAllowedWhereTheRecordHoldsItStopsTheReplayThere) {
  WindowLikeGame played(5, 2);
  played.play(600);
  const std::string text = played.writer.text();
  const std::size_t at = text.find("\nend_turn\n");
  ASSERT_NE(at, std::string::npos);
  const auto line =
      std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at) + 1, '\n') + 1;
  const struct {
    const char* action;
    std::string why;
  } cases[] = {
      {"copy 0", "Play a card, acquire or defeat one, use a construct, or press Done."},
      {"play 40", "There is no such card in your hand."},
      {"yes", "Play a card, acquire or defeat one, use a construct, or press Done."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    std::string other = text;
    other.replace(at + 1, 8, c.action);
    RecordReplay replay(reread(resigned(other)).record);
    replay.deal();
    EXPECT_FALSE(replay.run());
    EXPECT_EQ(replay.divergence(), "the record (line " + std::to_string(line) + ") holds " +
                                       c.action + ", which cannot be taken here: " + c.why);
  }
}

// A record of clicks, as the program wrote records before they kept
// actions (a game of the window's kind: Undo, Redo Turn, autoplay, answers
// and the pile viewer in it), replays to its end, every turn's position the
// one it noted, to the very position the game ended its record in.
// The game the stored record ends in, as the program that wrote it left it.
constexpr int kStoredTurns = 59;
constexpr std::uint64_t kStoredEnd = 0x3d8bd6cddf529a69ULL;

TEST(RecordReplay, AStoredRecordOfClicksReplaysToItsEnd) {
  const TextFileRead file =
      read_text_file(ZARNITH_TEST_DATA "/record-of-clicks.txt", kLargestRecord, "a record");
  ASSERT_TRUE(file.ok) << file.why;
  // It replays with the rules it was written with; the program's version
  // alone may have moved on since.
  std::string text = file.text;
  const std::size_t program = text.find("\nprogram ") + 1;
  text.replace(program, text.find('\n', program) - program, std::string("program ") + kVersion);
  const RecordRead read = reread(resigned(text));
  ASSERT_EQ(read.record.version, kClickRecordFormat);
  RecordReplay replay(read.record);
  replay.deal();
  EXPECT_TRUE(replay.run()) << "turn " << replay.diverged_turn() << ": " << replay.divergence();
  EXPECT_TRUE(replay.at_end());
  EXPECT_EQ(replay.turn(), kStoredTurns);
  EXPECT_EQ(check_value(turn_file_text(replay.game())), kStoredEnd);
}

}  // namespace
}  // namespace zarnith
