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
std::string explain_line(const Game& g, const StepAccount& account, int step);

}  // namespace zarnith::sim
