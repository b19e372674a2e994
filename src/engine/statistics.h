// statistics.txt: one line for every finished game, added at its end and
// never rewritten: when it was played, how many seats and what honor pool,
// each seat's name, kind and total, and the winners. A line that cannot be
// read is skipped and kept; it never costs the other lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"

namespace zarnith {

inline constexpr const char* kStatisticsFileName = "statistics.txt";

struct SeatResult {
  std::string name;
  std::string kind;  // as seat_kind writes it
  int total = 0;
  friend bool operator==(const SeatResult&, const SeatResult&) = default;
};

struct GameResult {
  std::string when;  // local time, "2026-12-13 04:44:10"
  int players = 0;
  int honor = 0;  // the pool the game was dealt
  std::vector<SeatResult> seats;
  std::vector<int> winners;  // seats, lowest first; a tie shares the win
  friend bool operator==(const GameResult&, const GameResult&) = default;
};

// The result of a finished game.
GameResult game_result(const Game& g, int honor_dealt, std::string when);

// One line, without its line end: tab-separated fields, texts escaped.
std::string statistics_line(const GameResult& result);
// On failure returns false and says why.
bool parse_statistics_line(std::string_view line, GameResult& out, std::string& why);

struct StatisticsRead {
  std::vector<GameResult> games;  // oldest first
  std::vector<int> damaged_lines;
  // Empty, or why the file could not be read at all. A missing file is an
  // empty record.
  std::string why;
};

StatisticsRead read_statistics(const std::filesystem::path& path);
// Adds the game's line at the end of the file, every line before it kept as
// it was. False, with the reason, when the file cannot be read or written;
// the old file is then left as it was.
bool append_statistics(const std::filesystem::path& path, const GameResult& result,
                       std::string& why);
// Empties the record.
bool clear_statistics(const std::filesystem::path& path, std::string& why);

}  // namespace zarnith
