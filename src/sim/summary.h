// The statistics over a run of games. Means and rates are over the games
// that finished: an unfinished game has no winner and no final totals.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/games.h"

namespace zarnith::sim {

struct Summary {
  int games = 0;
  int finished = 0;
  // Wins per seat; a tie shares the win among the tied seats.
  std::vector<double> wins;
  // Empty, and the optionals below unset, when no game finished.
  std::vector<double> mean_totals;
  std::optional<double> mean_turns;
  // The share of wins that went to the seat that played first.
  std::optional<double> first_player_win_rate;
  // Computer steps: how many, and how long they took (unset without steps).
  std::size_t steps = 0;
  std::optional<double> step_ms_median, step_ms_p99, step_ms_max;
  std::uint64_t nodes = 0;
  // Nodes searched over the time spent in computer steps.
  std::optional<double> nodes_per_second;
  double wall_seconds = 0;
};

class SummaryBuilder {
 public:
  explicit SummaryBuilder(int players);
  void add(const GameResult& game);
  Summary finish(double wall_seconds);

 private:
  Summary summary_;
  std::vector<double> total_sums_;
  double turn_sum_ = 0;
  double first_player_wins_ = 0;
  double step_seconds_ = 0;
  std::vector<double> steps_;
};

// The value below which a share `q` (0 to 1) of the sorted values lie,
// taken as the nearest rank; the median averages the two middle values of
// an even count. Both want a non-empty, sorted list.
double nearest_rank(const std::vector<double>& sorted, double q);
double median(const std::vector<double>& sorted);

}  // namespace zarnith::sim
