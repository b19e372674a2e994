// save.txt: written at every change of turn, read back by Redo Turn.
#pragma once

#include "state/game.h"

namespace zarnith {

void save_turn_file(Game& g);
// Restarts the turn from save.txt; a file that cannot be used is refused
// with a message and changes nothing.
void redo_turn(Game& g);

}  // namespace zarnith
