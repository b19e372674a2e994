// A game's record: the settings and the random generator it was dealt with,
// then every action of the person's in the order the rules received it, with
// the check value of the position at the start of every turn. (Records of the
// first format kept his clicks instead; they still read and replay.) The computer
// seats choose the same for the same position, so the record plays the whole
// game again (ai/record_replay.h). Its text is its own line-based format
// (docs/records.md), ended by a check value of everything above it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/board.h"
#include "state/game.h"
#include "state/level.h"

namespace zarnith {

inline constexpr std::string_view kRecordFormat = "zarnith-record";
// The format records are written in: 2 keeps the person's actions, 1 (still
// read) his clicks.
inline constexpr int kRecordFormatVersion = 2;
inline constexpr int kClickRecordFormat = 1;
// Far above the longest game (a thousand turns of a dozen inputs each).
inline constexpr std::uintmax_t kLargestRecord = 16 * 1024 * 1024;

// The bound of the computer steps, as a game is played with it: from 1 to
// kMostBoundVisited positions visited and as many kept, up to the seen
// tables' kMostBoundKept; or none, both at their largest. A record that
// gives any other pair was not played so, and could only replay otherwise.
inline constexpr std::uint64_t kMostBoundVisited = 1'000'000'000'000;
inline constexpr std::uint64_t kMostBoundKept = 6'291'456;
inline constexpr std::uint64_t kNoBound = std::numeric_limits<std::uint64_t>::max();
constexpr bool bound_of_a_game(std::uint64_t visited, std::uint64_t kept) {
  if (visited == kNoBound) return kept == kNoBound;
  return visited >= 1 && visited <= kMostBoundVisited && kept == std::min(visited, kMostBoundKept);
}

// What the rules received: in a record of clicks each the call its name says
// (engine/clicks.h, heroes.h, turn.h); in any record Undo, Redo Turn, and the
// game taken up again after the program was closed.
enum class RecordInput {
  hand,       // hand_clicked(position)
  played,     // played_clicked(position)
  construct,  // construct_clicked(position)
  center,     // center_clicked(slot): 0-5 the center row, 6-8 the stock
  viewer,     // viewer_clicked(position)
  done,       // done_clicked
  go_on,      // continue_clicked
  autoplay,   // autoplay
  undo,
  redo,
  resumed,
};

std::string_view input_name(RecordInput input);
// Whether the input names a position.
bool input_takes_position(RecordInput input);
// Whether an action of the type names a position (a card or an offer); the
// buttons and answers do not.
bool action_takes_position(ActionType type);

struct RecordEntry {
  // A computer step stands where the window carried it out, so that an
  // input given while a computer seat is still at its turn (Redo Turn, a
  // new game) comes at the same point of the game again. An action is one
  // the person took (his answers to the rules' questions among them);
  // autoplay is one input that took the `count` actions after it.
  enum class Kind { input, answer, sort, turn, step, action, autoplay };
  Kind kind = Kind::input;
  RecordInput input = RecordInput::done;
  int position = 0;
  bool yes = false;  // an answer; the sort option from here on
  int turn = 0;
  Action action{};          // Kind::action
  int count = 0;            // Kind::autoplay
  std::uint64_t check = 0;  // of the turn file's text at the turn's start
  int line = 0;             // where the entry stands in the file, from 1
};

struct GameRecord {
  int version = kRecordFormatVersion;  // of the format
  std::string program;                 // the version that wrote it
  int players = 2;
  std::string pool;  // the pool as the settings gave it
  bool sort_center = false;
  std::array<std::string, kMaxPlayers> names{};
  std::array<Level, kMaxPlayers> levels{Level::normal, Level::normal, Level::normal, Level::normal};
  int human_seat = kNoSeat;
  std::uint64_t bound_visited = 0;  // the computer steps' bound
  std::uint64_t bound_kept = 0;
  // The simulator's seed, or the generator's whole state as the window had it.
  std::optional<std::uint64_t> seed;
  std::string generator;
  std::vector<RecordEntry> entries;

  // The settings as a new game reads them.
  Settings settings() const;
};

// The whole text, check line included.
std::string record_text(const GameRecord& record);

struct RecordRead {
  bool ok = false;
  bool unreadable = false;  // as against read and refused
  // In words that follow the file's name: "is damaged: line 7 ...".
  std::string why;
  GameRecord record;
};

RecordRead parse_record(std::string_view text);
RecordRead read_record_file(const std::filesystem::path& path);

// Builds a record as the game goes: the header at the deal, then each action
// of the person's as it is handed to the rules, each answer and each turn's
// start. A record of clicks read back goes on as one: each action is written
// as the click that takes it.
class RecordWriter {
 public:
  // A new game: `g` still holds the generator it is about to be dealt
  // with, its seats' players seated.
  void begin(const Game& g, const Settings& settings, std::optional<std::uint64_t> seed,
             std::uint64_t bound_visited, std::uint64_t bound_kept);
  // Goes on with a record read back (a game taken up again).
  void go_on_with(GameRecord record);
  // Undo, Redo Turn, the game taken up again.
  void input(RecordInput input, int position = 0);
  // An action the person took, as it is handed to the rules.
  void action(const Action& a);
  // Autoplay, with the actions it took; nothing when it took none.
  void autoplay(const std::vector<Action>& actions);
  void answer(bool yes);
  void computer_step();
  // The sort option as it stands now: noted when it changed.
  void sort_option(bool sort_center);
  void turn_started(const std::string& turn_file_text);
  // Connects the game's hooks to this writer (it must outlive them).
  void listen_to(Game& g);

  bool started() const { return started_; }
  int turns() const { return turns_; }
  const GameRecord& record() const { return record_; }
  std::string text() const { return record_text(record_); }

 private:
  GameRecord record_;
  bool started_ = false;
  int turns_ = 0;
  bool sort_now_ = false;
};

}  // namespace zarnith
