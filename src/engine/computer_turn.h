// A computer seat's turn: step after step, each an action its player chose,
// carried out with the same operations the person's clicks use. The turn is
// a loop, not a chain of calls, so a long turn needs no stack and a window
// can run each step's thinking wherever it likes.
#pragma once

#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

// Whether the current seat is a computer seat that may act now: in
// "action", outside a search.
bool computer_may_act(const Game& g);
// Carries the action out for `seat` with the rules' own operations. The
// search's trial lines and the real turn share it.
void carry_out(Game& g, int seat, const AiAction& action);
// What the current seat's player chooses now. A seat nobody plays ends its
// actions.
AiAction computer_choice(Game& g);
// Carries a chosen action out for real; ending the actions shows Continue.
void perform_computer_action(Game& g, const AiAction& action);
// Lets the current computer seat act until it has ended its actions or a
// choice waits for the person. With a thinking place the first step due is
// handed to it, and the call returns at once.
void play_computer_steps(Game& g);
// The end of a step thought about elsewhere: the place's search took
// `seconds` and `nodes` and chose `action` (its account, when one was asked
// for, is the seat's player's last). Tells the step's listener, carries the
// action out and lets the seat go on.
void finish_computer_step(Game& g, const AiAction& action, double seconds, std::uint64_t nodes);

}  // namespace zarnith
