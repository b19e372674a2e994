// A hint for the person at the board: what the computer players' search
// would play in his seat from here, step by step, with each step's account.
// The search thinks on a copy of the position in which everything the person
// cannot see is put in an order that tells nothing, so the hint knows no
// more than he does; and the game itself is never touched.
#pragma once

#include <cstdint>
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
  // What the person sees before the line and after each of its steps but
  // the end of the turn (see what_is_seen), so that the board can tell
  // whether he follows it. After a step that brought something hidden to
  // light, only what the step itself decided.
  std::vector<std::vector<std::int16_t>> seen;
};

// What `seat` sees of the position: everything open on the table, how many
// cards each hidden pile holds, and the values of the turn. Piles are taken
// as sets of cards, whatever their order: the board keeps the person's in
// card order, a line played on a copy does not. Only `partly`: what a step
// that brings something to light decides for certain (its played cards,
// constructs, Runes, Power and Honor).
std::vector<std::int16_t> what_is_seen(const Game& g, int seat, bool partly = false);

// How far the game has gone along the hint's line: the number of its steps
// the board has moved through, 0 before the first and steps.size() once it
// has come to the line's end; -1 when the game is at none of them. `from`
// is how far it was before: only from the step before it can the last step
// be told, when it brought something to light or ended the turn. A choice
// still waiting for the person is a step half taken: how far it was stands.
int steps_followed(const Hint& hint, const Game& g, int from);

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
