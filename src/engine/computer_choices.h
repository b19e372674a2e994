// The fixed rules a computer seat follows when a card effect asks it to
// choose a card. They are not searched: the search only sees their outcome.
#pragma once

#include "state/game.h"

namespace zarnith {

int best_center_target(const Game& g, int last_slot);
void ai_banish_center(Game& g);
void ai_banish_from_discard(Game& g);

}  // namespace zarnith
