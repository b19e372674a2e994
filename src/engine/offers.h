// Spending Runes and Power on the center row and the stock, and banishing
// from the center row.
#pragma once

#include "state/game.h"

namespace zarnith {

enum TakeMode : int { kPaid = 0, kFree = 1, kToDeckTop = 3 };

bool can_afford(const Game& g, CardId card);
bool buy_or_defeat(Game& g, int seat, int slot);
void take_card(Game& g, int seat, int slot, TakeMode mode);
void banish_from_center(Game& g, int seat, int slot);

}  // namespace zarnith
