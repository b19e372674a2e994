#include "engine/offers.h"

namespace zarnith {

bool can_afford(const Game&, CardId) { return false; }
bool buy_or_defeat(Game&, int, int) { return false; }
void take_card(Game&, int, int, TakeMode) {}
void banish_from_center(Game&, int, int) {}

}  // namespace zarnith
