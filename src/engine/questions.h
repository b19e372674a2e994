// The yes/no questions of the rules. No rule waits for an answer: it leaves
// its question pending in the action mode, and whoever sits at the board
// answers it later, as any other choice, through answer_question.
#pragma once

#include <string_view>

#include "state/game.h"

namespace zarnith {

// The question waiting for the person's answer, in the rules' own words;
// empty when none waits.
std::string_view pending_question(const Game& g);
// Carries out the answer to the pending question and lets the turn go on.
// Without a pending question it does nothing.
void answer_question(Game& g, bool yes);

}  // namespace zarnith
