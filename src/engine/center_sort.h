// The center row shown in order of price: heroes and constructs by cost,
// then monsters by the Power they need, equal prices by Honor.
#pragma once

#include <array>

#include "state/game.h"

namespace zarnith {

// Sorts center slots 0 to 5 in place (the stock slots never move). The sort
// is stable, and an empty slot goes after every card.
void sort_center_row(std::array<CardId, kCenterSlots>& row);

}  // namespace zarnith
