// How a computer seat decides. The rules reach a computer seat's choice of
// action only through this interface, which the Game holds per seat as it
// holds its board: the search implements it, and so does every strength
// level. Nothing in the rules knows how a choice is made.
#pragma once

#include "state/ai_action.h"

namespace zarnith {

struct Game;

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;

  // The action the current seat takes now. Every value of the state record
  // and the action mode are left as they were; only the player's own
  // bookkeeping (the search's tables, the evaluation's figures) and, after a
  // line through a random reward, the random generator may show that it
  // thought.
  virtual AiAction choose_action(Game& g) = 0;
};

// Where a computer seat's thinking happens. Without one the rules think on
// the spot, in the middle of the call that let the seat act. The window
// gives each step to a thread of its own, so that the board stays
// responsive, and comes back later with the chosen action through
// finish_computer_step (engine/computer_turn.h).
class ThinkingPlace {
 public:
  virtual ~ThinkingPlace() = default;
  // A step of the current computer seat is due: start thinking about it and
  // return at once. The game stays as it is until the step is finished.
  virtual void think(Game& g) = 0;
};

}  // namespace zarnith
