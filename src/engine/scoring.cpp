/*
 * Adds up end-of-game totals from the honor a seat has won from the pool and the honor printed on
 * its cards, and picks the seats that share the best total.
 */
#include "engine/scoring.h"

#include <algorithm>

namespace zarnith {

namespace {

int printed_honor(const Pile& p) {
  int sum = 0;
  for (CardId id : p) sum += card(id).honor;
  return sum;
}

}  // namespace

int final_total(const Game& g, int seat) {
  return g.honor_points[seat] + printed_honor(g.hand[seat]) + printed_honor(g.discard[seat]) +
         printed_honor(g.deck[seat]) + printed_honor(g.constructs[seat]);
}

std::vector<int> final_totals(const Game& g) {
  std::vector<int> totals;
  for (int seat = 0; seat < g.player_count; ++seat) totals.push_back(final_total(g, seat));
  return totals;
}

std::vector<int> winning_seats(const std::vector<int>& totals) {
  std::vector<int> best;
  if (totals.empty()) return best;
  // Every seat equal to the top is kept: totals {12, 15, 15} give seats {1, 2}.
  const int top = *std::max_element(totals.begin(), totals.end());
  for (std::size_t seat = 0; seat < totals.size(); ++seat) {
    if (totals[seat] == top) best.push_back(static_cast<int>(seat));
  }
  return best;
}

}  // namespace zarnith
