// A computer seat's decision: one interface behind which every level plays.
#pragma once

#include "state/ai_action.h"
#include "state/game.h"
#include "state/level.h"

namespace zarnith {

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // The action the current seat takes now. The game's state record is left
  // exactly as it was; the action is not performed.
  virtual AiAction choose_action(Game& g) = 0;
};

// The player of a level. Players keep nothing of their own between calls
// (what a search needs lives in the game), so one serves every game.
ComputerPlayer& computer_player(Level level);
// The player of the seat to move.
ComputerPlayer& computer_player(const Game& g);

}  // namespace zarnith
