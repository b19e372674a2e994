// What one computer step's search weighed, kept when somebody asks for it:
// the board's account of a computer turn (Why?), the hint and the
// simulator's --explain read it.
#pragma once

#include <cstdint>
#include <vector>

#include "state/ai_action.h"

namespace zarnith {

// The figures of a position as the evaluation scored it, rounded as the
// board's hidden readouts hold them, and the parts its score was made of.
struct EvaluationFigures {
  double deck_count = 0;
  double density_power = 0;  // after the cap
  double density_runes = 0;  // after the cap
  double score = 0;
  int owned = 0;         // the cost of every card the seat owns, constructs twice
  int honor = 0;         // Honor won plus the Honor printed on the seat's cards
  int pressure = 0;      // what the other seats hold in hand and in play
  bool endgame = false;  // the pool was low enough that Honor alone counted
};

struct StepAccount {
  struct Candidate {
    AiAction action;
    double score = 0;
  };
  bool searched = false;  // false: a forced action, taken without a search
  std::uint64_t nodes = 0;
  AiAction chosen;
  double score = 0;
  // Every action tried at the top, in the order tried, the chosen one too.
  std::vector<Candidate> candidates;
  // The position the chosen line ends in, as the evaluation scored it.
  EvaluationFigures line_end;
  bool line_end_known = false;
  // The search reached its bound and chose among the lines found by then.
  bool bound_reached = false;
};

}  // namespace zarnith
