#include "ai/candidates.h"

namespace zarnith {

bool forced_action(Game&, int, AiAction&) { return false; }
void center_candidates(Game&, int, CandidateList&) {}
void hand_candidates(Game&, int, CandidateList&) {}
int card_candidates(Game&, int, int, CandidateList&) { return 0; }
void construct_candidates(Game&, int, CandidateList&) {}

}  // namespace zarnith
