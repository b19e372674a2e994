// How good a seat's position is once its actions for the turn are done.
#pragma once

#include "state/game.h"

namespace zarnith {

// The effective deck size; writes the deck count and the two densities into
// g.figures.
int deck_density(Game& g, int seat);
double evaluate_position(Game& g, int seat);
// The same, with the end-game rule (Honor alone once the pool is down to 15)
// decided by `endgame_pool` instead of the pool in the position scored.
double evaluate_position(Game& g, int seat, int endgame_pool);

}  // namespace zarnith
