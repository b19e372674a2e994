// A computer action in words, as a player reads it: "play Vesk",
// "acquire Fiendbane", "defeat Cinder Sprite", "use Dreadblade", "end".
#pragma once

#include <string>

#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

// The action of `seat` in the position it is about to be taken from. A
// choice the card reads while it takes effect is named too:
// "play Cogwright Acolyte (option 1)".
std::string action_text(const Game& g, int seat, const AiAction& action);

}  // namespace zarnith
