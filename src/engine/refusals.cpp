#include "engine/refusals.h"

#include "engine/display.h"
#include "engine/play.h"

namespace zarnith {

namespace {

constexpr int kLastCenterRowSlot = 5;

std::string count_of(int n, std::string_view one, std::string_view many) {
  return join(n, " ", n == 1 ? one : many);
}

bool humans_own_action(const Game& g) {
  return g.human_seat != kNoSeat && g.action_mode == ActionMode::action &&
         g.current_player == g.human_seat;
}

bool stock_has_run_out(const Game& g, int slot) {
  return (slot == kStockRuneweaverSlot && g.runeweaver_stock <= 0) ||
         (slot == kStockGuardSlot && g.guard_stock <= 0);
}

// Runes this card could be paid with: the turn's own, and for a construct
// the Runes kept for constructs (and for Cogwright ones).
int runes_for(const Game& g, CardId c) {
  int runes = g.turn_runes;
  if (card(c).is_construct()) {
    runes += g.construct_runes;
    if (counts_as_cogwright(g, c)) runes += g.cog_runes;
  }
  return runes;
}

std::string cannot_take(const Game& g, CardId c) {
  const Card& k = card(c);
  if (k.is_monster()) {
    if (k.power <= g.turn_power) return {};
    return join(k.name, " needs ", k.power, " Power to defeat; you have ", g.turn_power, ".");
  }
  const int runes = runes_for(g, c);
  if (k.cost <= runes) return {};
  return join(k.name, " costs ", count_of(k.cost, "Rune", "Runes"), "; you have ", runes, ".");
}

std::string not_free_monster(const Game& g, CardId c) {
  const Card& k = card(c);
  if (!k.is_monster()) return join(k.name, " is not a monster.");
  if (k.power > g.choice_limit) {
    return join(k.name, " needs ", k.power, " Power; this pick takes ", g.choice_limit,
                " or less.");
  }
  return {};
}

std::string not_free_hero(const Game& g, CardId c) {
  const Card& k = card(c);
  if (!k.is_hero()) return join(k.name, " is not a Hero.");
  if (k.cost > g.choice_limit) {
    return join(k.name, " costs ", k.cost, "; this pick takes ", g.choice_limit, " or less.");
  }
  return {};
}

std::string not_banishable(int slot, CardId c) {
  if (slot > kLastCenterRowSlot) return "Only a card in the center row can be banished.";
  if (c == cards::herald_of_ruin) return "Herald of Ruin cannot be banished.";
  return {};
}

// What a card that cannot be played now is waiting for.
std::string unplayable(CardId c) {
  if (c == cards::grovekeepers) return "Grovekeepers needs a Hero costing 3 or less on offer.";
  if (c == cards::maelis) return "Maelis needs a Hero on offer.";
  if (c == cards::mirror_dancer)
    return "Mirror Dancer needs another Hero played this turn to copy.";
  return join(card(c).name, " cannot be played now.");
}

// A card click at a moment that takes none: what the game waits for. A
// pending choice says so in its own prompt.
std::string not_now(const Game& g) {
  switch (g.action_mode) {
    case ActionMode::waiting:
      return "Press Continue (or Space) to go on.";
    case ActionMode::review:
      return "The game is over: press N for a new game.";
    case ActionMode::action:
      if (g.current_player == g.human_seat) break;
      return join(g.player_names[g.current_player], " is playing its turn: wait for it to end.");
    default:
      break;
  }
  return {};
}

}  // namespace

std::string hand_click_refusal(Game& g, int position) {
  if (g.human_seat == kNoSeat) return {};
  if (!humans_own_action(g)) return not_now(g);
  const Pile& hand = g.hand[static_cast<std::size_t>(g.human_seat)];
  if (position < 0 || position >= hand.size()) return {};
  const CardId c = hand[position];
  return can_play(g, g.human_seat, c) ? std::string() : unplayable(c);
}

std::string center_click_refusal(const Game& g, int slot) {
  if (g.human_seat == kNoSeat || slot < 0 || slot > kStockImpSlot) return {};
  const CardId c = g.center_row[static_cast<std::size_t>(slot)];
  if (c == kNoCard) return {};
  if (stock_has_run_out(g, slot)) return join("No ", card(c).name, " is left in the stock.");
  switch (g.action_mode) {
    case ActionMode::action:
      return humans_own_action(g) ? cannot_take(g, c) : not_now(g);
    case ActionMode::free_monster:
      return not_free_monster(g, c);
    case ActionMode::free_hero:
      return not_free_hero(g, c);
    case ActionMode::banish_center:
      return not_banishable(slot, c);
    case ActionMode::herald_of_ruin:
      return slot > kLastCenterRowSlot ? "Choose a card in the center row, not the stock."
                                       : std::string();
    default:
      return not_now(g);
  }
}

std::string construct_click_refusal(const Game& g, int position) {
  if (g.human_seat == kNoSeat) return {};
  const auto seat = static_cast<std::size_t>(g.human_seat);
  const Pile& built = g.constructs[seat];
  if (position < 0 || position >= built.size()) return {};
  if (!humans_own_action(g)) return not_now(g);
  const Card& k = card(built[position]);
  if (k.is_passive) return join(k.name, " works by itself: it is never used.");
  if (g.construct_used[seat][static_cast<std::size_t>(position)] == kConstructUsed) {
    return join(k.name, " has been used this turn.");
  }
  return {};
}

}  // namespace zarnith
