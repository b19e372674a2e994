// What the seat to act may do now, and why anything else is refused: the one
// place that decides. The person's clicks and keys, the computer seats'
// steps, the hint and the checks all ask here.
#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "state/game.h"

namespace zarnith {

// The seat whose action the game waits for: the person while a choice is put
// to him (on any seat's turn) or Continue waits, else the seat to play;
// kNoSeat once the game is over.
int acting_seat(const Game& g);

// Empty when the action may be taken now; otherwise why not, as a sentence
// for the person at the board.
std::string why_not(const Game& g, const Action& a);

// Every action the acting seat may take now, in a fixed order: by type as
// ActionType lists them, then by position. A computer seat's Cogwright
// Acolyte comes twice, for the Power (option 0) and for the Rune (1).
std::vector<Action> legal_actions(const Game& g);

// What the game waits for, as a sentence: said when an input answers
// nothing the game has asked.
std::string waiting_for(const Game& g);

}  // namespace zarnith
