#include "engine/offers.h"

#include <algorithm>

#include "engine/deal.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/monsters.h"
#include "engine/play.h"

namespace zarnith {

namespace {

// A slot that can be taken from: on the board, and holding a card (a center
// slot is empty once the center deck and the banished pile have run dry).
bool holds_card(const Game& g, int slot, int last) {
  return slot >= 0 && slot <= last && g.center_row[static_cast<std::size_t>(slot)] >= 0;
}

bool stock_is_empty(const Game& g, CardId c) {
  return (c == cards::runeweaver && g.runeweaver_stock <= 0) ||
         (c == cards::shield_guard && g.guard_stock <= 0);
}

// Spends from a pool of restricted Runes as much of the cost as it holds.
void spend_from(std::int16_t& pool, int& cost) {
  const int spent = std::min<int>(pool > 0 ? pool : 0, cost);
  pool = static_cast<std::int16_t>(pool - spent);
  cost -= spent;
}

// Restricted Runes go first, the narrowest first, even when ordinary Runes
// alone would pay: Runes only for Cogwright constructs, then Runes only for
// constructs, then ordinary Runes.
void pay_runes(Game& g, CardId c) {
  int cost = card(c).cost;
  if (card(c).is_construct()) {
    if (counts_as_cogwright(g, c)) spend_from(g.cog_runes, cost);
    spend_from(g.construct_runes, cost);
  }
  g.turn_runes = static_cast<std::int16_t>(g.turn_runes - cost);
}

void defeat(Game& g, int seat, CardId c, TakeMode mode) {
  emit_card(g, EventType::defeated, seat, c, mode != TakeMode::paid);
  monster_reward(g, seat, c);
  // Grave Imp stays on offer, and it is not the kind of defeat that wakes
  // Gloomfang.
  if (c == cards::grave_imp) return;
  pile_append(g.banished, c);
  if (g.monster_defeated == 0) gloomfang_trigger(g);
}

// A hero put on the deck counts as taken for free.
void acquire(Game& g, int seat, CardId c, TakeMode mode) {
  if (c == cards::runeweaver) g.runeweaver_stock -= 1;
  if (c == cards::shield_guard) g.guard_stock -= 1;
  emit_card(g, EventType::acquired, seat, c, mode != TakeMode::paid);
  if (mode == TakeMode::to_deck_top) {
    pile_insert_top(g.deck[seat], c);
    return;
  }
  if (counts_as_cogwright(g, c) && g.courier_pending == 1) {
    g.courier_pending = 0;
    Pile& mine = g.constructs[seat];
    pile_append(mine, c);
    g.construct_used[seat][static_cast<std::size_t>(mine.size() - 1)] = card(c).is_passive ? 1 : 0;
    emit_effect(g, seat, EventEffect::sky_runner);
    tunnelbot_trigger(g);
    return;
  }
  pile_append(g.discard[seat], c);
}

}  // namespace

bool can_afford(const Game& g, CardId c) {
  const Card& k = card(c);
  if (k.cost <= g.turn_runes) return true;
  if (!k.is_construct()) return false;
  int available = g.turn_runes + g.construct_runes;
  if (counts_as_cogwright(g, c)) available += g.cog_runes;
  return k.cost <= available;
}

bool buy_or_defeat(Game& g, int seat, int slot) {
  if (!holds_card(g, slot, kStockImpSlot)) return false;
  const CardId c = g.center_row[static_cast<std::size_t>(slot)];
  const Card& k = card(c);
  if (k.is_monster()) {
    if (g.turn_power < k.power) return false;
    g.turn_power = static_cast<std::int16_t>(g.turn_power - k.power);
    take_card(g, seat, slot, TakeMode::paid);
    return true;
  }
  if (!can_afford(g, c) || stock_is_empty(g, c)) return false;
  pay_runes(g, c);
  take_card(g, seat, slot, TakeMode::paid);
  return true;
}

void take_card(Game& g, int seat, int slot, TakeMode mode) {
  if (!holds_card(g, slot, kStockImpSlot)) return;
  const CardId c = g.center_row[static_cast<std::size_t>(slot)];
  // The slot holds its new card before the taken card does anything, so a
  // reward that looks at the center row already sees the replacement.
  if (slot < 6) refill_center_slot(g, slot);
  if (card(c).is_monster()) {
    defeat(g, seat, c, mode);
  } else {
    acquire(g, seat, c, mode);
  }
  cards_moved(g);
}

void banish_from_center(Game& g, int seat, int slot) {
  if (!holds_card(g, slot, 5)) return;
  const CardId c = g.center_row[static_cast<std::size_t>(slot)];
  emit_banish(g, seat, c, EventZone::center);
  pile_append(g.banished, c);
  refill_center_slot(g, slot);
  cards_moved(g);
}

}  // namespace zarnith
