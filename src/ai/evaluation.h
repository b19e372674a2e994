// How good a seat's position is once its actions for the turn are done.
// The evaluation reads the game and changes nothing; what it remembers from
// one call to the next (sums of piles it read lately, rounded figures) is
// the caller's.
#pragma once

#include "ai/search_book.h"
#include "state/game.h"

namespace zarnith {

// A position's score, and the figures it was made of (rounded as the board's
// hidden readouts hold them).
struct Evaluation {
  double score = 0;
  EvaluationFigures figures;
};

// The effective deck size and the two densities, rounded but not capped,
// in `deck_count`, `density_power` and `density_runes`.
EvaluationFigures deck_density(const Game& g, int seat, EvaluationMemo& memo);
// The seat's position, with the end-game rule (Honor alone once the pool is
// down to 15) decided by the pool in the position.
Evaluation evaluate_position(const Game& g, int seat);
// The same, with the end-game rule decided by `endgame_pool` instead: a
// search scores every line by the pool its step began with.
Evaluation evaluate_position(const Game& g, int seat, int endgame_pool, EvaluationMemo& memo);

}  // namespace zarnith
