#include "engine/deal.h"

namespace zarnith {

void new_game(Game&) {}
void refill_center_slot(Game&, int) {}
void draw_cards(Game&, int, int) {}
void reshuffle_discard(Game&, int) {}

}  // namespace zarnith
