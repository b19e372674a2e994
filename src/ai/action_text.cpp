/*
 * Turns a computer seat's action into the words a player reads, naming the card found at the
 * action's index in the seat's hand, its constructs or the center row. An index out of range, or
 * an empty center slot, puts "?" where the name would go.
 */
#include "ai/action_text.h"

namespace zarnith {

namespace {

std::string named(std::string_view verb, const Pile& pile, int position) {
  if (position < 0 || position >= pile.size()) return std::string(verb) + " ?";
  return std::string(verb) + " " + std::string(card(pile[position]).name);
}

std::string take_text(const Game& g, int slot) {
  if (slot < 0 || slot >= kCenterSlots) return "take ?";
  const CardId c = g.center_row[static_cast<std::size_t>(slot)];
  if (c == kNoCard) return "take ?";
  // A monster in the slot reads "defeat", and any other card reads "acquire".
  return std::string(card(c).is_monster() ? "defeat " : "acquire ") + std::string(card(c).name);
}

}  // namespace

std::string action_text(const Game& g, int seat, const AiAction& action) {
  switch (action.kind) {
    case ActionKind::play: {
      std::string text = named("play", g.hand[seat], action.index);
      // Only Cogwright Acolyte's choice is weighed: its two candidates differ by it.
      const Pile& hand = g.hand[seat];
      if (action.index >= 0 && action.index < hand.size() &&
          hand[action.index] == cards::cogwright_acolyte) {
        text += " (option " + std::to_string(action.option) + ")";
      }
      return text;
    }
    case ActionKind::take:
      return take_text(g, action.index);
    case ActionKind::use:
      return named("use", g.constructs[seat], action.index);
    case ActionKind::end:
      break;
  }
  // The end action, and any kind the switch does not list, reads "end".
  return "end";
}

}  // namespace zarnith
