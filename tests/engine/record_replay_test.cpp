// A game played as the window plays it (the person's inputs, Undo and Redo
// Turn among them, and each computer step taken in its own event) leaves a
// record that replays to the very same game; a record that says otherwise
// than the game diverges, at the turn where it does.
#include "ai/record_replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/questions.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "random_person.h"
#include "state/check_value.h"
#include "state/turn_file.h"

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
// records each input as it hands it to the rules.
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

  WindowLikeGame(std::uint64_t seed, int player_count) : person(seed), rng(seed) {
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
    static constexpr RecordInput kAs[] = {
        RecordInput::hand,   RecordInput::center, RecordInput::played, RecordInput::construct,
        RecordInput::viewer, RecordInput::done,   RecordInput::go_on,  RecordInput::autoplay};
    writer.input(kAs[static_cast<int>(c.input)], c.position);
    history.before_input(g);
    test::give(g, board, c);
    while (!pending_question(g).empty()) answer_question(g, rng() % 2 == 0);
    history.after_input(g);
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
  std::string all;  // every record, to see that the games took every kind of line
  for (const auto& [seed, player_count] :
       {std::pair{1, 2}, {2, 3}, {3, 2}, {4, 4}, {6, 2}, {7, 3}}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << player_count << " players");
    WindowLikeGame played(static_cast<std::uint64_t>(seed), player_count);
    played.play(4000);
    ASSERT_GE(played.writer.turns(), 4);
    const RecordRead read = reread(played.writer.text());
    all += played.writer.text();

    RecordReplay replay(read.record);
    replay.deal();
    EXPECT_TRUE(replay.run()) << "turn " << replay.diverged_turn() << ": " << replay.divergence();
    EXPECT_EQ(replay.turn(), played.writer.turns());
    EXPECT_EQ(turn_file_text(replay.game()), turn_file_text(*played.game));
    EXPECT_EQ(replay.game().action_mode, played.game->action_mode);
    EXPECT_EQ(replay.board().log, played.board.log);
    EXPECT_TRUE(replay.at_end());
  }
  for (const char* line : {"\nundo\n", "\nredo\n", "\nstep\n", "\nviewer ", "\nautoplay\n",
                           "\nplayed ", "\nconstruct "}) {
    EXPECT_NE(all.find(line), std::string::npos) << line;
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

}  // namespace
}  // namespace zarnith
