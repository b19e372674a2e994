// Why a click of the person at the board does nothing, said by the same code
// that decides what is legal, so the board can say it in its status line
// instead of leaving the person to guess.
#pragma once

#include <string>

#include "engine/clicks.h"
#include "state/game.h"

namespace zarnith {

// Empty when the click on that zone's position would act, or when there is
// nothing worth saying (no person at the board, no card there).
std::string click_refusal(const Game& g, ClickZone zone, int position);

inline std::string hand_click_refusal(const Game& g, int position) {
  return click_refusal(g, ClickZone::hand, position);
}
// The same for center slots 0-5 and the stock pictures, slots 6-8.
inline std::string center_click_refusal(const Game& g, int slot) {
  return click_refusal(g, ClickZone::center, slot);
}
// The same for the person's constructs in play.
inline std::string construct_click_refusal(const Game& g, int position) {
  return click_refusal(g, ClickZone::constructs, position);
}

}  // namespace zarnith
