// The computer players: before every single action a computer seat searches
// every way the rest of its turn can go, on the live game with display work
// and shuffling off, and performs the first action of the best line.
#pragma once

#include <string>

#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

// One action of the current (computer) seat, chosen by search and carried
// out for real; start_turn runs it.
void computer_step(Game& g);
// The search half of the computer step: the action the current seat would
// take now. The game is left exactly as it was, but for the seen positions
// and the evaluation's figures.
AiAction choose_action(Game& g);
double pick_action(Game& g, int seat, AiAction& record, int depth);
// Carries the action out; while searching, returns the value of the line.
double perform_action(Game& g, int seat, AiAction record, int depth);
bool state_seen(Game& g, int seat);
// The position key of a seat. Sorts the seat's hand, played and discard
// piles as a side effect.
const std::string& state_signature(Game& g, int seat);

}  // namespace zarnith
