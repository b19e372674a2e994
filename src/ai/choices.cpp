/*
 * Returns -1 for any center target; both banish choices change nothing.
 */
#include "ai/choices.h"

namespace zarnith {

int best_center_target(const Game&, int) { return -1; }
void ai_banish_center(Game&) {}
void ai_banish_from_discard(Game&) {}

}  // namespace zarnith
