// Spending Runes and Power on the center row and the stock, and banishing
// from the center row.
#pragma once

#include "state/game.h"

namespace zarnith {

// How a card leaves its slot: paid for, taken for free through an effect, or
// (a free hero) put on top of the deck instead of the discard pile.
enum class TakeMode { paid, free, to_deck_top };

bool can_afford(const Game& g, CardId card);
bool buy_or_defeat(Game& g, int seat, int slot);
void take_card(Game& g, int seat, int slot, TakeMode mode);
void banish_from_center(Game& g, int seat, int slot);

}  // namespace zarnith
