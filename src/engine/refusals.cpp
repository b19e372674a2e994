/*
 * Finds the words for a click by the person that will not act: nothing when no one is seated or
 * the position is empty, otherwise whose turn it is or why the legal-action code turns the action
 * down.
 */
#include "engine/refusals.h"

#include "engine/legal_actions.h"

namespace zarnith {

namespace {

// Whether a card lies at the position: a click on nothing says nothing.
bool holds_card(const Game& g, ClickZone zone, int position) {
  const auto seat = static_cast<std::size_t>(g.human_seat);
  const auto in = [position](const Pile& p) { return position >= 0 && position < p.size(); };
  switch (zone) {
    case ClickZone::hand:
      return in(g.hand[seat]);
    case ClickZone::played:
      return in(g.played[seat]);
    case ClickZone::constructs:
      return in(g.constructs[seat]);
    case ClickZone::discard:
      return in(g.discard[seat]);
    case ClickZone::center:
      break;
  }
  // Center clicks fall through to here: slots 0 to kStockImpSlot count, and only those holding a
  // card.
  return position >= 0 && position <= kStockImpSlot &&
         g.center_row[static_cast<std::size_t>(position)] != kNoCard;
}

}  // namespace

std::string click_refusal(const Game& g, ClickZone zone, int position) {
  if (g.human_seat == kNoSeat || !holds_card(g, zone, position)) return {};
  const std::optional<Action> a = action_for_click(g, zone, position);
  if (acting_seat(g) != g.human_seat || !a) return waiting_for(g);
  return why_not(g, *a);
}

}  // namespace zarnith
