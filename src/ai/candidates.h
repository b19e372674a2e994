// The actions a computer seat tries at one level of its search. The order of
// the list is the search's tie-break, so it is behaviour.
#pragma once

#include <vector>

#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

using CandidateList = std::vector<AiAction>;

// True (and kind and index written, option left) when the seat has an
// action it takes without any choice.
bool forced_action(Game& g, int seat, AiAction& action);
void center_candidates(Game& g, int seat, CandidateList& list);
void hand_candidates(Game& g, int seat, CandidateList& list);
// Appends the candidates for one hand card; returns how many (0, 1 or 2).
int card_candidates(Game& g, int seat, int position, CandidateList& list);
void construct_candidates(Game& g, int seat, CandidateList& list);

}  // namespace zarnith
