/*
 * Accumulates per-game results into a Summary. add takes each GameResult; finish computes means
 * over finished games, step-latency figures from the collected millisecond times, and the search
 * rate. Counts of games, steps and nodes include unfinished games, while totals, turns and wins
 * count only finished ones.
 */
#include "sim/summary.h"

#include <algorithm>
#include <cmath>

namespace zarnith::sim {

double nearest_rank(const std::vector<double>& sorted, double q) {
  const auto n = static_cast<double>(sorted.size());
  // The rank is ceil(q·n), kept between 1 and n. For 250 values and q = 0.99 it is ceil(247.5) =
  // 248, the 248th smallest value.
  const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(q * n)));
  return sorted[std::min(rank, sorted.size()) - 1];
}

double median(const std::vector<double>& sorted) {
  const std::size_t n = sorted.size();
  if (n % 2 == 1) return sorted[n / 2];
  // For an even count, the two middle values are averaged: for {1, 2, 4, 9} the median is 3.
  return (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

SummaryBuilder::SummaryBuilder(int players) : total_sums_(static_cast<std::size_t>(players), 0.0) {
  summary_.wins.assign(static_cast<std::size_t>(players), 0.0);
}

void SummaryBuilder::add(const GameResult& game) {
  ++summary_.games;
  summary_.steps += game.steps;
  for (double s : game.step_seconds) {
    steps_.push_back(s * 1000);
    step_seconds_ += s;
  }
  summary_.nodes += game.nodes;
  if (!game.finished) return;

  ++summary_.finished;
  turn_sum_ += game.turns;
  for (std::size_t seat = 0; seat < game.totals.size() && seat < total_sums_.size(); ++seat) {
    total_sums_[seat] += game.totals[seat];
  }
  // A tie among k winners gives each of them 1/k of a win. A finished game with no winners adds
  // nothing.
  const double share = game.winners.empty() ? 0 : 1.0 / static_cast<double>(game.winners.size());
  for (int seat : game.winners) {
    summary_.wins[static_cast<std::size_t>(seat)] += share;
    if (seat == game.first_player) first_player_wins_ += share;
  }
}

Summary SummaryBuilder::finish(double wall_seconds) {
  Summary s = summary_;
  s.wall_seconds = wall_seconds;
  if (s.finished > 0) {
    const double n = s.finished;
    for (double sum : total_sums_) s.mean_totals.push_back(sum / n);
    s.mean_turns = turn_sum_ / n;
    s.first_player_win_rate = first_player_wins_ / n;
  }
  if (!steps_.empty()) {
    std::vector<double> sorted = steps_;
    std::sort(sorted.begin(), sorted.end());
    s.step_ms_median = median(sorted);
    s.step_ms_p99 = nearest_rank(sorted, 0.99);
    s.step_ms_max = sorted.back();
  }
  // The rate divides by the time spent inside computer steps, not by wall time.
  if (step_seconds_ > 0) s.nodes_per_second = static_cast<double>(s.nodes) / step_seconds_;
  return s;
}

}  // namespace zarnith::sim
