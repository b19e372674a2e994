#include "engine/monsters.h"

namespace zarnith {

void monster_reward(Game&, int, CardId) {}
void prompt_center_banish(Game&) {}
void opponent_discards_construct(Game&, int) {}

}  // namespace zarnith
