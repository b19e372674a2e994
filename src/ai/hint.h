// A hint for the person at the board: what the computer players' search
// would play in his seat from here, step by step, with each step's account.
// The search thinks on a copy of the position in which everything the person
// cannot see is put in an order that tells nothing, so the hint knows no
// more than he does; and the game itself is never touched.
#pragma once

#include <vector>

#include "ai/explained_step.h"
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

// The hint for the position of `copy`, a copy of the game made for it (see
// copy_position), thought about on the copy itself: everything the person
// cannot see is first put in an order that tells nothing, and the copy gets
// a generator and a player of its own. Another thread may stop it through
// `copy.stop_thinking`; the hint is then cut short. Empty when no hint is
// available.
Hint think_hint(Game& copy);
// The hint for the position of `g`, whose every value, random generator
// included, is left as it was.
Hint find_hint(const Game& g);

}  // namespace zarnith
