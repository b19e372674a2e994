// Playing a card from hand, and the three once-per-turn construct triggers.
#pragma once

#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

bool can_play(const Game& g, int seat, CardId card);
// Plays `card` from the current player's hand. `action` is the computer
// player's action, or nullptr for the person.
void play_card(Game& g, CardId card, const AiAction* action);
int hand_position_of(const Game& g, int seat, CardId card);
void move_to_played(Game& g, int seat, int position);
void put_construct_into_play(Game& g, int seat, int position);
void discard_from_hand(Game& g, int seat, int position);
bool counts_as_cogwright(const Game& g, CardId card);
void thistlebloom_trigger(Game& g);
void tunnelbot_trigger(Game& g);
void gloomfang_trigger(Game& g);
// Removes a construct; the used values behind it move along.
void remove_construct(Game& g, int seat, int position);

}  // namespace zarnith
