// The turn file's text: the current seat, then the state record of slot 0,
// one value a line, each written " 5 " or "-1 " and ended by CR LF.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"

namespace zarnith {

// Saves the state into slot 0 and returns the file's text.
std::string turn_file_text(Game& g);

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

// Puts a parsed turn file into the game: the seat, and the record into
// snapshot slot 0. The state itself changes only when the caller restores
// slot 0, as Redo Turn does once the board is ready for it.
void load_turn_file(Game& g, const TurnFile& file);

}  // namespace zarnith
