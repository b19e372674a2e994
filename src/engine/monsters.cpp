#include "engine/monsters.h"

#include "engine/computer_choices.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/offers.h"
#include "engine/play.h"
#include "engine/turn.h"

namespace zarnith {

namespace {

Pile& hand_of(Game& g, int seat) { return g.hand[seat]; }
Pile& constructs_of(Game& g, int seat) { return g.constructs[seat]; }

// The person is asked only when there is one, when someone else took the
// monster, and when he has something the rule could take from him.
bool human_must_give_up(const Game& g, int defeater, int more_than) {
  if (g.human_seat == kNoSeat || g.human_seat == defeater) return false;
  return g.constructs[g.human_seat].size() > more_than;
}

bool is_computer_opponent(const Game& g, int seat, int defeater) {
  return seat != defeater && !is_human(g, seat);
}

void blightmaw(Game& g, int seat) {
  for (int q = 0; q < g.player_count; ++q) {
    Pile& victim = hand_of(g, q);
    if (q == seat || victim.empty()) continue;
    const int k = static_cast<int>(uniform01(g.rng) * victim.size());
    const CardId x = victim[k];
    other_seat_changes(g);
    emit_seat_card(g, EventType::stole, seat, x, q);
    pile_append(hand_of(g, seat), x);
    pile_remove_at(victim, k);
  }
}

void deep_kraken(Game& g, int seat) {
  for (int q = 0; q < g.player_count; ++q) {
    if (!is_computer_opponent(g, q, seat)) continue;
    while (constructs_of(g, q).size() > 1) opponent_discards_construct(g, q);
  }
  // The person gives his constructs up one click at a time; a computer turn
  // waits meanwhile, because it only acts in "action".
  if (human_must_give_up(g, seat, 1)) {
    ask(g, Prompt::give_up_construct);
    g.action_mode = ActionMode::deep_kraken;
  }
}

void acid_spinner(Game& g, int seat) {
  for (int q = 0; q < g.player_count; ++q) {
    if (!is_computer_opponent(g, q, seat) || constructs_of(g, q).empty()) continue;
    opponent_discards_construct(g, q);
  }
  if (human_must_give_up(g, seat, 0)) {
    ask(g, Prompt::give_up_construct);
    g.action_mode = ActionMode::acid_spinner;
  }
}

void flawed_horror(Game& g, int seat) {
  if (!human_decides(g)) {
    ai_banish_center(g);
    ai_banish_from_discard(g);
    return;
  }
  if (g.discard[seat].empty()) {
    prompt_center_banish(g);
    return;
  }
  ask(g, Prompt::horror_discard_banish);
  g.action_mode = ActionMode::flawed_horror;
}

void cinder_sprite(Game& g) {
  if (human_decides(g)) {
    prompt_center_banish(g);
  } else {
    ai_banish_center(g);
  }
}

bool center_row_holds_a_card(const Game& g) {
  for (int slot = 0; slot < 6; ++slot) {
    if (g.center_row[static_cast<std::size_t>(slot)] != kNoCard) return true;
  }
  return false;
}

void herald_of_ruin(Game& g, int seat) {
  if (human_decides(g)) {
    // The person cannot decline this choice: with nothing at all in the
    // center row it would never end, so there is nothing to choose.
    if (!center_row_holds_a_card(g)) return;
    ask(g, Prompt::herald_take);
    g.action_mode = ActionMode::herald_of_ruin;
    return;
  }
  // A row of constructs and empty slots offers no target: the reward is lost.
  const int slot = best_center_target(g, 5);
  if (slot >= 0) take_card(g, seat, slot, TakeMode::free);
}

}  // namespace

void monster_reward(Game& g, int seat, CardId c) {
  const Card& m = card(c);
  if (m.runes > 0) g.turn_runes = static_cast<std::int16_t>(g.turn_runes + m.runes);
  if (m.honor > 0) gain_honor(g, seat, m.honor);
  if (m.draws > 0) draw_cards(g, seat, m.draws);

  switch (c) {
    case cards::blightmaw:
      blightmaw(g, seat);
      break;
    case cards::deep_kraken:
      deep_kraken(g, seat);
      break;
    case cards::flawed_horror:
      flawed_horror(g, seat);
      break;
    case cards::cinder_sprite:
      cinder_sprite(g);
      break;
    case cards::acid_spinner:
      acid_spinner(g, seat);
      break;
    case cards::herald_of_ruin:
      herald_of_ruin(g, seat);
      break;
    default:
      break;
  }
}

void prompt_center_banish(Game& g) {
  ask(g, Prompt::center_banish);
  g.action_mode = ActionMode::banish_center;
}

void opponent_discards_construct(Game& g, int seat) {
  Pile& built = constructs_of(g, seat);
  if (built.empty()) return;
  // The cheapest goes; among equals the one nearest the front.
  int pos = 0;
  for (int i = 1; i < built.size(); ++i) {
    if (card(built[i]).cost < card(built[pos]).cost) pos = i;
  }
  const CardId k = built[pos];
  other_seat_changes(g);
  emit_card(g, EventType::gave_up, seat, k);
  pile_append(g.discard[seat], k);
  remove_construct(g, seat, pos);
}

}  // namespace zarnith
