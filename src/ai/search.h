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
// take now. Every pile and value the state record holds is left as it was;
// only the seen positions, the evaluation's figures and, after a line
// through a random reward, the random generator show that a search ran.
AiAction choose_action(Game& g);
// Writes the best action from here into `record` and returns its line's
// score: -100 when nothing scored higher, and at once (no score) for a
// forced action at the top.
double pick_action(Game& g, int seat, AiAction& record, int depth);
// Carries the action out; while searching, returns the value of the line.
double perform_action(Game& g, int seat, AiAction record, int depth);
// True when the seat's position was reached before in this computer step;
// otherwise it is recorded.
bool state_seen(Game& g, int seat);
// The position key of a seat. Sorts the seat's hand, played and discard
// piles as a side effect.
const std::string& state_signature(Game& g, int seat);

}  // namespace zarnith
