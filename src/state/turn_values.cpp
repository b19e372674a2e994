/*
 * Deals, clears and checks the game's turn values by walking kTurnValues, where each entry reaches
 * its Game field through a member pointer. allowed_range phrases a range in words that follow the
 * value's name.
 */
#include "state/turn_values.h"

namespace zarnith {

std::string allowed_range(int low, int high) {
  const auto text = [](int n) { return std::to_string(n); };
  if (low == high) return "must be " + text(low);
  if (low == 0 && high == kNoLimit) return "cannot be negative";
  // Two neighbours read as a choice: 0 and 1 give "must be 0 or 1".
  if (high == low + 1) return "must be " + text(low) + " or " + text(high);
  return "must be " + text(low) + " to " + text(high);
}

void deal_turn_values(Game& g) {
  for (const TurnValue& v : kTurnValues) g.*v.member = v.dealt;
}

void clear_turn_values(Game& g) {
  for (const TurnValue& v : kTurnValues) {
    if (v.cleared_at_end_of_turn) g.*v.member = 0;
  }
}

std::string check_turn_values(const Game& g) {
  for (const TurnValue& v : kTurnValues) {
    const int value = g.*v.member;
    if (value < v.low || value > v.high) {
      return std::string(v.name) + " is " + std::to_string(value) + ", but it " +
             allowed_range(v.low, v.high);
    }
  }
  // Empty when every value is in range.
  return {};
}

}  // namespace zarnith
