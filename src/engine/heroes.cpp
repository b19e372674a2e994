#include "engine/heroes.h"

namespace zarnith {

void hero_effect(Game&, CardId, const AiAction*) {}
int best_monster_slot(const Game&, int, int) { return -1; }
int best_hero_slot(const Game&, int, int) { return -1; }
void played_clicked(Game&, int) {}

}  // namespace zarnith
