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

}  // namespace zarnith
