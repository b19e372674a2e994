// Dealing a new game, and the supply operations the rest of the game leans
// on: refilling a center slot, drawing, and turning a discard pile into a deck.
#pragma once

#include <string>

#include "state/game.h"

namespace zarnith {

struct Settings;

// Deals a complete new game as the settings say; leaves action_mode at
// "action" and starts no turn.
void new_game(Game& g, const Settings& settings);
void refill_center_slot(Game& g, int slot);
void draw_cards(Game& g, int seat, int count);
void reshuffle_discard(Game& g, int seat);

}  // namespace zarnith
