// game.txt: the game in progress, kept after every change so that it comes
// back exactly where it was left when the program starts again. It holds
// the position (the turn file's text), everything of the game the position
// leaves out (the seats, the mode, the random generator), and what the
// board shows beyond it (the log, the prompt, the computer's activity).
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board_shown.h"
#include "engine/undo.h"
#include "state/game.h"
#include "state/turn_file.h"

namespace zarnith {

inline constexpr const char* kGameFileName = "game.txt";
// The file's first line: a file with any other is not a kept game of ours.
inline constexpr std::string_view kGameFileFormat = "zarnith game";
// Format 2 ends with a check value of everything before it; format 3 adds
// the undo history and the account of the computer's turn. Files of format
// 1 (no check value) and 2 are still read, with nothing to undo or explain.
inline constexpr int kGameFileVersion = 3;

// What the keeper of a game knows beyond the game itself.
struct GameKeeping {
  // The pool the game was dealt, for its statistics line.
  int honor_dealt = 0;
  // Whether the person has changed the game: only then is it worth asking
  // before it is thrown away.
  bool acted = false;
  friend bool operator==(const GameKeeping&, const GameKeeping&) = default;
};

// What the board's window knows of the game beyond the board: the person's
// steps back, and the account of the last computer turn (Why?), whose lines
// the window writes and reads itself, one "key value" line each, never
// breaking a line.
struct GameHistory {
  UndoHistory::Kept undo;
  std::vector<std::string> computer_turn;
  friend bool operator==(const GameHistory&, const GameHistory&) = default;
};

struct GameFile {
  int player_count = 0;
  std::vector<std::string> names;
  std::vector<std::string> kinds;  // as seat_kind writes them
  int person_seat = 0;
  ActionMode mode = ActionMode::action;
  int choice_limit = 0;
  int last_turn_player = 0;
  GameKeeping keeping;
  std::mt19937_64 rng;
  TurnFile position;
  std::vector<std::string> log;
  BoardShown shown;
  GameHistory history;
  // The line of the file the account of the computer's turn starts on, for
  // the reader of those lines to name a damaged one.
  int computer_turn_line = 0;
};

// The file's text for the game as it stands on its board.
std::string game_file_text(const Game& g, const GameKeeping& keeping,
                           const GameHistory& history = {});

// Reads a game file's text. On failure returns false and says why in words
// that follow the file's name ("is damaged: line 7 ..."); nothing of a
// refused file is used.
bool parse_game_file(std::string_view text, GameFile& out, std::string& why);

struct GameFileRead {
  bool ok = false;
  bool missing = false;  // no game was kept: nothing to say
  std::string why;
  GameFile file;
};

GameFileRead read_game_file(const std::filesystem::path& path);

// Puts a checked game file into the game and onto its board. The caller
// then lets the game go on (start_turn), as if it had never stopped.
void restore_game_file(Game& g, const GameFile& file);

}  // namespace zarnith
