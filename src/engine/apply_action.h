// Carrying out one action of the seat to act, with the rules' own
// operations: the person's inputs and the computer seats' steps alike.
#pragma once

#include "engine/action.h"
#include "engine/event.h"
#include "state/game.h"

namespace zarnith {

// Carries the action out and returns what happened, in order (the board is
// told each event as it happens, too). It must be legal (why_not empty): an
// action that is not is left undone, and nothing happened.
Events apply_action(Game& g, const Action& a);

}  // namespace zarnith
