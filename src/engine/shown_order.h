// The order in which the person sees cards is the game's own order: a click
// on the third card shown is a click on the third card of the pile. So the
// ordering is a rule step, taken the same way whichever board is attached,
// and the window and the headless board reach the same positions from the
// same seed and inputs.
#pragma once

#include "state/game.h"

namespace zarnith {

// Puts the person's hand, played cards and discard pile in card order, and
// the center row in order of price when the settings ask for it (showing
// its pictures again). Nothing happens while a computer player searches.
void order_shown_cards(Game& g);

}  // namespace zarnith
