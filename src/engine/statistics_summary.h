// What the statistics say of each player name: games, wins, best and
// average total, over every game or over the games of one table size.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/statistics.h"

namespace zarnith {

struct PlayerRecord {
  std::string name;
  int games = 0;
  int wins = 0;  // a shared win counts for each winner
  int best = 0;
  double average = 0;
  double win_rate() const { return games == 0 ? 0 : static_cast<double>(wins) / games; }
  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// Every name seen, most games first (then by name). `players` 0 takes every
// game; 2 to 4 only the games of that many players.
std::vector<PlayerRecord> summarise(const std::vector<GameResult>& games, int players = 0);

// The newest `count` games, newest first.
std::vector<GameResult> last_games(const std::vector<GameResult>& games, std::size_t count);

}  // namespace zarnith
