// `zarnith-sim turn --explain`: what a computer step's search weighed, as
// one line of JSON per step that searched.
#pragma once

#include <string>

#include "ai/step_account.h"
#include "state/game.h"

namespace zarnith::sim {

// The line for the step just chosen, in the position it is about to be
// taken from: "explain {...}" with `step`, `nodes`, `chosen`, `candidates`
// and the chosen line's end position `parts`. Numbers carry 17 significant
// digits, so they read back exactly.
// Easy's line names the plain rule that picked its step instead; Hard's adds
// "level": "hard" and gives its own score's parts.
std::string explain_line(const Game& g, const StepAccount& account, int step);
// Whether the step has a line: it searched, or Easy's rule picked it. A
// step forced on every level has none.
bool explains(const StepAccount& account);

}  // namespace zarnith::sim
