// How Hard judges a finished line: the Honor a seat holds, and the Honor its
// cards can still be expected to bring in the turns the pool leaves.
#pragma once

#include "ai/search_book.h"
#include "state/game.h"

namespace zarnith {

// Turns each seat is likely to have left once this one ends: the pool drains
// by about this much Honor per turn of each seat.
inline constexpr double kPoolDrainPerTurn = 1.1;
// What a Rune and a Power, drawn in a future hand, are worth in Honor.
inline constexpr double kRuneWorth = 0.2;
inline constexpr double kPowerWorth = 0.15;

// The turns the seat to move can expect after this one: none once the pool
// is used up, else the pool the search started from over the drain of a
// round. The pool at the start of the search is used, not the pool the line
// leaves, so that taking Honor never looks like shortening one's own game.
double turns_left(const Game& g, int search_start_pool);
// The Honor the seat's cards bring per turn on average: five cards drawn
// from its deck at its densities, and its constructs in play.
double honor_per_turn(const Game& g, int seat, EvaluationMemo& memo);
// The line's score: Honor held plus turns left times Honor per turn.
double hard_line_score(const Game& g, int seat, SearchBook& book);
// The parts of that score, for the account of a step: the Honor held, the
// pool the search started from, the turns left and the Honor per turn.
EvaluationFigures hard_line_parts(const Game& g, int seat, SearchBook& book);

}  // namespace zarnith
