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

// Whether a construct in play can carry this used mark: a passive one works
// by itself and is marked used from the moment it enters play, and only an
// Elderbark Rod is ever half used. A passive one marked ready would be
// "used" for nothing, again and again, by a computer seat.
bool used_mark_fits(CardId id, int mark);
// The marks it can carry, in words that follow "must be".
std::string used_marks_of(CardId id);

// Empty when every invariant holds; otherwise the first that does not.
std::string check_invariants(const Game& g);

}  // namespace zarnith
