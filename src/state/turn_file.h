// The turn file's text: the current seat, then the state record,
// one value a line, each written " 5 " or "-1 " and ended by CR LF.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"

namespace zarnith {

// The file's text for the game as it stands.
std::string turn_file_text(const Game& g);

struct TurnFile {
  int player_count = 0;
  int current_player = 0;
  std::vector<std::int16_t> record;
};

// Reads a turn file's text for `player_count` seats. On failure returns false
// and says why in `error`; a good file gives the seat and a record that
// restore_state can read back whole.
bool parse_turn_file(std::string_view text, int player_count, TurnFile& out, std::string& error);

struct TurnFileRead {
  bool ok = false;
  // Could not be read at all (as against read and refused).
  bool unreadable = false;
  // What is wrong, in words that follow the file's name: "is missing",
  // "is damaged: line 3 does not hold a number".
  std::string why;
  TurnFile file;
};

// Reads a turn file from disk and checks it for `player_count` seats.
TurnFileRead read_turn_file(const std::filesystem::path& path, int player_count);

// Puts a parsed turn file into the game: the seat and the state record,
// the mode left as it was. Returns the number of values read, the record's
// length when it fits the game's number of players.
int load_turn_file(Game& g, const TurnFile& file);

}  // namespace zarnith
