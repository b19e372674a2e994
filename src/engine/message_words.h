// The English words of the boxes the game's events bring up: the result at
// the end of a game, and a computer turn put back where it began.
#pragma once

#include <string>

#include "engine/event.h"
#include "state/game.h"

namespace zarnith {

// "Winner: A" (or "Winners: A and B") and each seat's score.
std::string game_result_text(const Game& g);
// The result and how to look around the finished board.
std::string end_of_game_text(const Game& g);
std::string turn_cut_short_text(const Game& g, int seat);
// What the board says of a failed consistency check.
std::string fault_text(const Event& e);
// The turn file could not be written (the game keeps the reason).
std::string turn_not_saved_text(const Game& g);
// "Red will have the last turn.": the label a new game writes.
std::string last_turn_text(const Game& g);

}  // namespace zarnith
