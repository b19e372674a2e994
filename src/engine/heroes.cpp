#include "engine/heroes.h"

#include <algorithm>
#include <bit>

#include "engine/computer_choices.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/offers.h"
#include "engine/play.h"
#include "engine/turn.h"

namespace zarnith {

namespace {

// Computer players pass their choice in their action; a play without
// one chooses as if it had said 0.
int option_of(const AiAction* action) { return action != nullptr ? action->option : 0; }

// Valdren the Unbroken and Ilsen Warden. The person cannot decline: Grave Imp
// is always on offer within either limit.
void free_defeat(Game& g, int limit) {
  g.choice_limit = static_cast<std::int16_t>(limit);
  if (human_decides(g)) {
    ask(g, Prompt::free_monster, limit);
    g.action_mode = ActionMode::free_monster;
    return;
  }
  take_card(g, g.current_player, best_monster_slot(g, limit, kStockImpSlot), TakeMode::free);
}

// Grovekeepers and Maelis. can_play has made sure a hero within the limit is
// on offer.
void free_acquire(Game& g, int limit) {
  g.choice_limit = static_cast<std::int16_t>(limit);
  if (human_decides(g)) {
    ask(g, Prompt::free_hero, limit);
    g.action_mode = ActionMode::free_hero;
    return;
  }
  take_card(g, g.current_player, best_hero_slot(g, limit, kStockImpSlot), TakeMode::to_deck_top);
}

void archive_keeper(Game& g) {
  // Computer players never play it; with an empty hand there is nothing to
  // discard and so nothing is drawn either.
  if (!human_decides(g) || g.hand[g.current_player].empty()) return;
  ask(g, Prompt::archive_discard);
  g.action_mode = ActionMode::archive_keeper;
}

void pathfinder_sage(Game& g, const AiAction* action) {
  if (human_decides(g)) {
    ask(g, Prompt::sage_banish);
    g.action_mode = ActionMode::banish_center;
    return;
  }
  const int slot = option_of(action);
  if (slot >= 0 && slot <= 5) banish_from_center(g, g.current_player, slot);
}

void mirror_dancer(Game& g) {
  // Computer players never play it; can_play has made sure the person has a
  // hero to copy.
  if (!human_decides(g)) return;
  ask(g, Prompt::mirror_copy);
  g.action_mode = ActionMode::mirror_dancer;
}

// Umbrane Acolyte and Wraith of the Night Vigil: an optional banish from the
// hand or the discard pile.
void banish_hand_or_discard(Game& g) {
  if (!human_decides(g)) {
    ai_banish_from_discard(g);
    return;
  }
  const int p = g.current_player;
  g.action_mode = ActionMode::banish_hand_or_discard;
  if (!g.discard[p].empty()) {
    ask(g, Prompt::hand_or_discard_banish);
  } else if (!g.hand[p].empty()) {
    ask(g, Prompt::hand_banish_optional);
  } else {
    // Nothing to banish: the turn goes on, and start_turn puts the main
    // prompt and the Done button back.
    g.action_mode = ActionMode::action;
  }
}

void judge_of_the_brink(Game& g) {
  // It draws before it asks, so a hand that was empty is seldom empty here.
  if (!human_decides(g) || g.hand[g.current_player].empty()) return;
  ask(g, Prompt::hand_banish);
  g.action_mode = ActionMode::banish_hand;
}

// The person is asked which, and answers through answer_question.
void cogwright_acolyte(Game& g, const AiAction* action) {
  if (human_decides(g)) {
    g.action_mode = ActionMode::acolyte_gain;
    return;
  }
  if (option_of(action) == 0) {
    g.turn_power += 1;
    emit_effect(g, g.current_player, EventEffect::acolyte_power);
  } else {
    g.turn_runes += 1;
    emit_effect(g, g.current_player, EventEffect::acolyte_rune);
  }
}

void vesk(Game& g) {
  const int p = g.current_player;
  if (g.constructs[p].size() <= 1) return;
  draw_cards(g, p, 1);
  emit_effect(g, p, EventEffect::extra_card);
}

// One Honor per faction among the player's constructs in play.
void brass_titan(Game& g) {
  const int p = g.current_player;
  unsigned seen = 0;
  for (CardId c : g.constructs[p]) seen |= 1u << static_cast<unsigned>(card(c).faction);
  gain_honor(g, p, std::popcount(seen));
}

void own_rule(Game& g, CardId c, const AiAction* action) {
  const int p = g.current_player;
  switch (c) {
    case cards::valdren:
      free_defeat(g, 6);
      break;
    case cards::ilsen_warden:
      free_defeat(g, 4);
      break;
    case cards::archive_keeper:
      archive_keeper(g);
      break;
    case cards::pathfinder_sage:
      pathfinder_sage(g, action);
      break;
    case cards::mirror_dancer:
      mirror_dancer(g);
      break;
    case cards::glyph_werebeast:
      if (g.wildroot_hero_played > 0) g.turn_power += 2;
      break;
    case cards::wildroot_acolyte:
      gain_honor(g, p, 1);
      break;
    case cards::briar_hag:
      gain_honor(g, p, 2);
      break;
    case cards::grovekeepers:
      free_acquire(g, 3);
      break;
    case cards::maelis:
      free_acquire(g, 99);
      break;
    case cards::umbrane_acolyte:
    case cards::wraith:
      banish_hand_or_discard(g);
      break;
    case cards::judge_of_the_brink:
      judge_of_the_brink(g);
      break;
    case cards::furnace_friar:
      g.construct_runes += 1;
      break;
    case cards::cogwright_acolyte:
      cogwright_acolyte(g, action);
      break;
    case cards::vesk:
      vesk(g);
      break;
    case cards::brass_titan:
      brass_titan(g);
      break;
    default:
      break;
  }
}

// The best card of one kind among slots 0..last: the greatest value not above
// the limit, the lower slot on a tie. Empty slots and empty stocks are passed
// over.
template <typename IsKind, typename ValueOf>
int best_slot(const Game& g, int limit, int last, IsKind is_kind, ValueOf value_of) {
  int best = -1;
  int best_value = -1;
  last = std::min(last, kCenterSlots - 1);
  for (int i = 0; i <= last; ++i) {
    const CardId c = g.center_row[static_cast<std::size_t>(i)];
    if (c < 0 || !is_kind(card(c))) continue;
    if (i == kStockRuneweaverSlot && g.runeweaver_stock <= 0) continue;
    if (i == kStockGuardSlot && g.guard_stock <= 0) continue;
    const int value = value_of(card(c));
    if (value <= limit && value > best_value) {
      best = i;
      best_value = value;
    }
  }
  return best;
}

}  // namespace

void hero_effect(Game& g, CardId c, const AiAction* action) {
  const Card& hero = card(c);
  g.turn_runes += hero.runes;
  g.turn_power += hero.power;
  if (hero.draws > 0) draw_cards(g, g.current_player, hero.draws);
  own_rule(g, c, action);
}

int best_monster_slot(const Game& g, int limit, int last) {
  return best_slot(
      g, limit, last, [](const Card& k) { return k.is_monster(); },
      [](const Card& k) { return static_cast<int>(k.power); });
}

int best_hero_slot(const Game& g, int limit, int last) {
  return best_slot(
      g, limit, last, [](const Card& k) { return k.is_hero(); },
      [](const Card& k) { return static_cast<int>(k.cost); });
}

void answer_acolyte(Game& g, bool yes) {
  if (yes) {
    g.turn_power += 1;
  } else {
    g.turn_runes += 1;
  }
}

}  // namespace zarnith
