#include "engine/computer_choices.h"

#include "engine/display.h"
#include "engine/events.h"
#include "engine/heroes.h"
#include "engine/offers.h"

namespace zarnith {

namespace {

CardId at(const Game& g, int slot) { return g.center_row[static_cast<std::size_t>(slot)]; }

// The strongest monster of the center row that may be banished: Herald of
// Ruin is left where it is. The lower slot wins a tie; -1 when there is none.
int strongest_banishable_monster(const Game& g) {
  int best = -1;
  int best_power = -1;
  for (int i = 0; i <= 5; ++i) {
    const CardId c = at(g, i);
    if (c < 0 || c == cards::herald_of_ruin || !card(c).is_monster()) continue;
    if (card(c).power > best_power) {
      best = i;
      best_power = card(c).power;
    }
  }
  return best;
}

// Which center slot to banish, or -1: a valuable card this seat cannot take
// this turn goes, the cards it could take itself stay for it.
int center_banish_choice(const Game& g) {
  const int v = best_center_target(g, 5);
  const int m = strongest_banishable_monster(g);
  const int mp = m >= 0 ? card(at(g, m)).power : 0;
  const bool cannot_defeat_m = m >= 0 && g.turn_power < mp;
  if (v < 0) return cannot_defeat_m ? m : -1;
  const bool cannot_pay_v = !can_afford(g, at(g, v));
  if (m < 0) return cannot_pay_v ? v : -1;
  const int v_cost = card(at(g, v)).cost;
  if (mp >= v_cost && cannot_defeat_m) return m;
  if (v_cost >= mp && cannot_pay_v) return v;
  if (cannot_defeat_m) return m;
  if (cannot_pay_v) return v;
  return -1;
}

}  // namespace

int best_center_target(const Game& g, int last_slot) {
  const int m = best_monster_slot(g, 99, last_slot);
  const int h = best_hero_slot(g, 99, last_slot);
  if (h < 0) return m;
  if (m < 0) return h;
  // An equal cost and Power picks the monster.
  return card(at(g, h)).cost > card(at(g, m)).power ? h : m;
}

void ai_banish_center(Game& g) {
  const int slot = center_banish_choice(g);
  if (slot >= 0) banish_from_center(g, g.current_player, slot);
}

// The weakest starting cards go first. The card leaves the game for good: it
// is not put among the banished cards that refill the center deck.
void ai_banish_from_discard(Game& g) {
  const int p = g.current_player;
  Pile& discard = g.discard[p];
  const int i = pile_find_either(discard, cards::novice, cards::pikeman);
  if (i < 0) return;
  emit_banish(g, p, discard[i], EventZone::discard);
  pile_remove_at(discard, i);
}

}  // namespace zarnith
