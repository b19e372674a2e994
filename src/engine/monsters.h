// The rewards for defeating a monster.
#pragma once

#include "state/game.h"

namespace zarnith {

void monster_reward(Game& g, int seat, CardId card);
void prompt_center_banish(Game& g);
void opponent_discards_construct(Game& g, int seat);

}  // namespace zarnith
