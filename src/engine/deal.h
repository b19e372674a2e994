// Dealing a new game, and the supply operations the rest of the game leans
// on: refilling a center slot, drawing, and turning a discard pile into a deck.
#pragma once

#include <string>

#include "state/game.h"

namespace zarnith {

// Deals a complete new game from the board's settings; leaves action_mode at
// "action" and starts no turn.
void new_game(Game& g);
void refill_center_slot(Game& g, int slot);
void draw_cards(Game& g, int seat, int count);
void reshuffle_discard(Game& g, int seat);
// "Red will have the last turn.": the label a new game writes.
std::string last_turn_text(const Game& g);

}  // namespace zarnith
