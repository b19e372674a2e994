// What a hero does when played (or copied by Mirror Dancer), and the two
// center-row searches the effects and the computer players use.
#pragma once

#include <string_view>

#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

// `action` is the computer player's action, or nullptr for the person.
void hero_effect(Game& g, CardId card, const AiAction* action);
// Slot 0..last of the monster with the greatest Power not above limit, or -1.
int best_monster_slot(const Game& g, int limit, int last);
// Slot 0..last of the hero with the greatest cost not above limit, or -1;
// an empty stock is passed over.
int best_hero_slot(const Game& g, int limit, int last);

// Cogwright Acolyte's question to the person, and its answer: Power for yes,
// a Rune for no.
inline constexpr std::string_view kAcolyteQuestion =
    "Would you like to gain 1 Power? (Choosing 'No' will add 1 Rune)";
void answer_acolyte(Game& g, bool yes);

}  // namespace zarnith
