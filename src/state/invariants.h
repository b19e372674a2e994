// A check of everything that must hold between any two actions of a game:
// every card is somewhere exactly once, piles and counters are in range.
// The simulator runs it after every real action with --check, and the tests
// and fuzzers run it on every state they make.
#pragma once

#include <string>

#include "state/game.h"

namespace zarnith {

// How many copies of a card the game holds: exactly this many for a card of
// the center deck, at most this many for a base card (base cards can leave
// the game: a computer seat banishes them from its discard pile, recycling
// the banished pile drops them), given the stocks still on offer.
int card_supply(CardId id, int players, int runeweaver_stock, int guard_stock);

// Empty when every invariant holds; otherwise the first that does not.
std::string check_invariants(const Game& g);

}  // namespace zarnith
