// save.txt: written at every change of turn, read back by Redo Turn.
#pragma once

#include "state/game.h"
#include "state/turn_file.h"

namespace zarnith {

void save_turn_file(Game& g);
// Puts a checked turn file into the game and the board: the seat to play,
// the whole state record, and the turn starting afresh ("action", or
// "review" once the game is over). Every way into a position from a file
// (Redo Turn, the simulator, the fuzzer, the benchmarks) goes through here;
// the caller then starts the turn when it is ready to. Returns the number of
// values restored.
int restore_turn_file(Game& g, const TurnFile& file);
// Restarts the turn from save.txt; a file that cannot be used is refused
// with a message and changes nothing.
void redo_turn(Game& g);
// Redo Turn's second half, from a turn file already read: the turn under way
// is left (its log lines, prompt and buttons go) and played again from `file`.
void play_turn_again(Game& g, const TurnFile& file);

}  // namespace zarnith
