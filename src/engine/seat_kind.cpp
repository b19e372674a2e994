/*
 * Writes and reads a seat's kind text: a person, or a computer with or without a level's name
 * after one blank.
 */
#include "engine/seat_kind.h"

#include "engine/computer_player.h"

namespace zarnith {

namespace {

// The level's name after "computer ", if the kind has one.
std::string_view level_word(std::string_view kind) {
  // Needs "computer", a blank and at least one more character: "computer normal" gives "normal",
  // while "computer " and "computerx" give nothing.
  if (kind.size() <= kComputerKind.size() + 1 || !kind.starts_with(kComputerKind) ||
      kind[kComputerKind.size()] != ' ') {
    return {};
  }
  return kind.substr(kComputerKind.size() + 1);
}

}  // namespace

std::string seat_kind(const Game& g, int seat) {
  if (is_human(g, seat)) return std::string(kPersonKind);
  const ComputerPlayer* player = g.computer_players[seat];
  // A computer seat with no player attached is written as plain "computer", which kind_level reads
  // as Normal.
  if (player == nullptr) return std::string(kComputerKind);
  return std::string(kComputerKind) + " " + std::string(level_name(player->level()));
}

bool is_seat_kind(std::string_view text) {
  if (text == kPersonKind || text == kComputerKind) return true;
  return level_from_name(level_word(text)).has_value();
}

Level kind_level(std::string_view kind) {
  return level_from_name(level_word(kind)).value_or(Level::normal);
}

}  // namespace zarnith
