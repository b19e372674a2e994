// save.txt: written at every change of turn, read back by Redo Turn.
#pragma once

#include <string>

#include "state/game.h"
#include "state/turn_file.h"

namespace zarnith {

// The turn file's name in the data folder.
inline constexpr const char* kTurnFileName = "save.txt";

// Whether anyone keeps the game's turn files: its data folder, a sink or a
// listener. A game nobody keeps (a continuation played out) writes none.
bool keeps_turn_files(const Game& g);
void save_turn_file(Game& g);
// Puts a checked turn file into the game and the board: the seat to play,
// the whole state record, and the turn starting afresh ("action", or
// "review" once the game is over). Every way into a position from a file
// (Redo Turn, the simulator, the fuzzer, the benchmarks) goes through here;
// the caller then starts the turn when it is ready to. Returns the number of
// values restored.
int restore_turn_file(Game& g, const TurnFile& file);
// Restarts the turn from save.txt. A file that cannot be used is refused and
// changes nothing: the returned text says why ("Cannot redo the turn: …"),
// empty when the turn was restarted.
std::string redo_turn(Game& g);
// Redo Turn's second half, from a turn file already read: the turn under way
// is left (its log lines, prompt and buttons go) and played again from `file`.
void play_turn_again(Game& g, const TurnFile& file);

}  // namespace zarnith
