// From action to action and from turn to turn, and the end of the game.
#pragma once

#include "state/game.h"

namespace zarnith {

// Prompts the person, or lets a computer seat take its next action.
void start_turn(Game& g);
void resume_action(Game& g);
// The End Turn / Done / decline button (also the D key).
void done_clicked(Game& g);
// The Continue button after a computer turn (also the Space key).
void continue_clicked(Game& g);
void end_turn(Game& g);
void gain_honor(Game& g, int seat, int amount);
void end_game(Game& g);

// The main prompt of the person's turn.

}  // namespace zarnith
