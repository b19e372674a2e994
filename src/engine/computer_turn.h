// A computer seat's turn: step after step, each an action its player chose,
// carried out with the same operations the person's clicks use. The turn is
// a loop, not a chain of calls, so a long turn needs no stack and a window
// can run each step's thinking wherever it likes.
#pragma once

#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

// How far one computer turn may go. No turn of a game played from a deal
// comes near either bound: over 6,000 games at Easy, 6,000 at Normal, 3,000
// at Hard and 8 at Expert (two to four seats) the longest turn took 33
// steps, and the costliest turn known, Expert's from the slowest kept
// position, searched 48 million positions (Normal's and Hard's there 3.5
// million). They keep a turn file no game reaches from going on for ever,
// or for hours.
//
// Past this many steps the turn is put back where it began and stops there,
// saying so: a turn thirty times the longest goes round in circles.
inline constexpr int kComputerTurnSteps = 1000;
// Once a turn has searched this many positions (about half a minute), each
// of its further steps may search only a glance's worth: a turn of
// thousands of rich steps still ends within a minute or two. Counted in
// positions, never in time, so a turn plays the same on every machine.
inline constexpr std::uint64_t kComputerTurnPositions = 200'000'000;
inline constexpr std::uint64_t kGlancePositions = 20'000;

// The positions the next step of the turn under way may search at most:
// what is left of the turn's, or a glance once they are spent. The players
// that search hold each step to it.
std::uint64_t step_positions_left(const Game& g);
// The turn under way has taken its last step: the next would pass the bound.
bool computer_turn_out_of_steps(const Game& g);
// A turn starts: it has cost nothing yet.
void begin_computer_turn_work(Game& g);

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
