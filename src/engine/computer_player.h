// How a computer seat decides. The rules reach a computer seat's choice of
// action only through this interface, which the Game holds per seat as it
// holds its board: the search implements it, and so does every strength
// level. Nothing in the rules knows how a choice is made.
#pragma once

#include <cstdint>

#include "state/ai_action.h"
#include "state/level.h"

namespace zarnith {

struct Game;
// What a search weighed for one step (ai/step_account.h).
struct StepAccount;

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;

  // The action the current seat takes now. Every value of the state record
  // and the action mode are left as they were; only the player's own
  // bookkeeping and, after a line through a random reward, the random
  // generator may show that it thought.
  virtual AiAction choose_action(Game& g) = 0;
  // How strongly it plays: what the scoreboard, the simulator and the
  // statistics call the seat.
  virtual Level level() const = 0;

  // Positions its searches have visited, in all: a player that does not
  // search visits none.
  virtual std::uint64_t positions_searched() const { return 0; }
  // From now on, keep an account of what each step weighed (for Why?, the
  // hint and --explain); a player that weighs nothing keeps none.
  virtual void keep_accounts(bool) {}
  // The account of its last step, while accounts are kept; else null.
  virtual const StepAccount* last_account() const { return nullptr; }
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
