/*
 * Folds a list of game results into one record per seat name, and takes the tail of such a list.
 * summarise tallies games, wins, best and summed totals per name in a map ordered by name, then
 * turns each tally into a record with its mean and stable-sorts by games played, so names with
 * equal games stay alphabetical; last_games copies the final entries in reverse.
 */
#include "engine/statistics_summary.h"

#include <algorithm>
#include <map>

namespace zarnith {

namespace {

struct Tally {
  int games = 0;
  int wins = 0;
  int best = 0;
  long sum = 0;
};

bool won(const GameResult& game, std::size_t seat) {
  return std::find(game.winners.begin(), game.winners.end(), static_cast<int>(seat)) !=
         game.winners.end();
}

}  // namespace

std::vector<PlayerRecord> summarise(const std::vector<GameResult>& games, int players) {
  std::map<std::string, Tally> tallies;
  for (const GameResult& game : games) {
    if (players != 0 && game.players != players) continue;
    for (std::size_t seat = 0; seat < game.seats.size(); ++seat) {
      const SeatResult& s = game.seats[seat];
      Tally& t = tallies[s.name];
      // The first game seeds best with its total, so negative totals still count; games is
      // therefore at least 1 for any tally, and the mean below never divides by zero.
      t.best = t.games == 0 ? s.total : std::max(t.best, s.total);
      ++t.games;
      t.wins += won(game, seat) ? 1 : 0;
      t.sum += s.total;
    }
  }
  std::vector<PlayerRecord> records;
  for (const auto& [name, t] : tallies) {
    records.push_back({name, t.games, t.wins, t.best, static_cast<double>(t.sum) / t.games});
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const PlayerRecord& a, const PlayerRecord& b) { return a.games > b.games; });
  return records;
}

std::vector<GameResult> last_games(const std::vector<GameResult>& games, std::size_t count) {
  const std::size_t n = std::min(count, games.size());
  return {games.rbegin(), games.rbegin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace zarnith
