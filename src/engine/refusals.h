// Why a click of the person at the board does nothing. The rules ignore a
// click that does not fit; the board asks here first, so it can say why in
// its status line instead of leaving the person to guess.
#pragma once

#include <string>

#include "state/game.h"

namespace zarnith {

// Empty when the click on that hand position would act, or when there is
// nothing worth saying (no card there, not the person's turn to play).
std::string hand_click_refusal(Game& g, int position);
// The same for center slots 0-5 and the stock pictures, slots 6-8.
std::string center_click_refusal(const Game& g, int slot);
// The same for the person's constructs in play.
std::string construct_click_refusal(const Game& g, int position);

}  // namespace zarnith
