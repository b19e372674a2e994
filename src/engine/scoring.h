// The end of the game's scoring: each seat's total and the winners. The end
// of the game announces them; the simulator reports them.
#pragma once

#include <vector>

#include "state/game.h"

namespace zarnith {

// Honor won from the pool plus the Honor printed on every card the seat owns
// (hand, discard, deck and constructs; the played row is empty once a turn
// has been cleaned up, and is not counted).
int final_total(const Game& g, int seat);
// The totals of seats 0 to player_count - 1.
std::vector<int> final_totals(const Game& g);
// The seats with the best total, lowest seat first; none for no seats.
std::vector<int> winning_seats(const std::vector<int>& totals);

}  // namespace zarnith
