// A hint for the person at the board: what the computer players' search
// would play in his seat from here, step by step, with each step's account.
// The search thinks on a copy of the position in which everything the person
// cannot see is put in an order that tells nothing, so the hint knows no
// more than he does; and the game itself is never touched.
#pragma once

#include <vector>

#include "ai/explained_step.h"
#include "ai/search.h"
#include "engine/headless_board.h"
#include "state/game.h"

namespace zarnith {

struct Hint {
  // The line, one step per action, the last one included.
  std::vector<ExplainedStep> steps;
  // The line stops after an action that draws a card or brings anything
  // else hidden to light: what comes after depends on it.
  bool depends_on_draw = false;
};

// Whether a hint can be asked for now: the person's own turn, in "action".
bool hint_available(const Game& g);

// The position of a game as the person's seat sees it, made to think a hint
// on: everything he cannot see in an order that tells nothing, a generator of
// its own, and a player of its own. Made where the game lives; the hint may
// then be thought about on another thread, which may be asked to stop
// through `game.stop_thinking`.
struct HintCopy {
  explicit HintCopy(const Game& g);

  HeadlessBoard board;
  Game game;
  SearchPlayer player;
  bool available = false;
};

// The hint for the copied position. Empty when no hint was available, and
// cut short when stopped.
Hint find_hint(HintCopy& copy);
// The hint for the position of `g`, whose every value, random generator
// included, is left as it was.
Hint find_hint(const Game& g);

}  // namespace zarnith
