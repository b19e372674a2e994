// What one computer step's search weighed, kept when somebody asks for it:
// the board's account of a computer turn (Why?), the hint and the
// simulator's --explain read it.
#pragma once

#include <cstdint>
#include <vector>

#include "state/ai_action.h"
#include "state/level.h"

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
  // Hard's score instead: `honor` held, plus the turns the pool leaves times
  // the Honor the seat's cards bring a turn.
  bool hard = false;
  int pool = 0;  // the pool the step started from, which sets the turns left
  double turns_left = 0;
  double honor_per_turn = 0;
};

// Which of Easy's plain rules picked a step; none for a search or a step
// forced on every level.
enum class PlainRule : std::uint8_t {
  none,
  hand_first,       // a card in hand is played before anything else
  constructs_next,  // then each construct that can be used is used
  best_offer,       // then the offer that looks best to a plain eye is taken
  nothing_left,     // nothing is left to play, use or take
};

struct StepAccount {
  struct Candidate {
    AiAction action;
    double score = 0;
    // Expert's: the continuations played on after this action, and how
    // many of them its seat won (a shared win counts its share); its score
    // is then the share won, in percent.
    int continuations = 0;
    double won = 0;
  };
  Level level = Level::normal;  // the level whose step this is
  bool searched = false;        // false: a forced action, taken without a search
  PlainRule rule = PlainRule::none;
  std::uint64_t nodes = 0;
  AiAction chosen;
  double score = 0;
  // Every action tried at the top, in the order tried, the chosen one too.
  // Easy's offers, with what each is worth to it, when an offer was taken.
  std::vector<Candidate> candidates;
  // The position the chosen line ends in, as the evaluation scored it.
  EvaluationFigures line_end;
  bool line_end_known = false;
  // The search reached its bound and chose among the lines found by then.
  bool bound_reached = false;
};

}  // namespace zarnith
