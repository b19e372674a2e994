#include "engine/apply_action.h"

#include "engine/computer_turn.h"
#include "engine/constructs.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/heroes.h"
#include "engine/legal_actions.h"
#include "engine/monsters.h"
#include "engine/offers.h"
#include "engine/play.h"
#include "engine/questions.h"
#include "engine/turn.h"

namespace zarnith {

namespace {

Pile& own(Game& g, PlayerPile& pile) { return pile[static_cast<std::size_t>(g.human_seat)]; }

// Banishes a card of the person's hand or discard pile, logged the way a
// computer seat's banish is.
void banish_from(Game& g, Pile& pile, int position, EventZone where) {
  const CardId c = pile[position];
  emit_banish(g, g.human_seat, c, where);
  pile_append(g.banished, c);
  pile_remove_at(pile, position);
  cards_moved(g);
}

// Takes a card for free; the reward of a monster taken may start a choice of
// its own, which then stays pending instead of the turn going on.
void take_free(Game& g, int slot) {
  g.action_mode = ActionMode::action;
  take_card(g, g.human_seat, slot, TakeMode::free);
  if (g.action_mode == ActionMode::action) resume_action(g);
}

void give_up_construct(Game& g, int position) {
  Pile& built = own(g, g.constructs);
  const CardId k = built[position];
  emit_card(g, EventType::gave_up, g.human_seat, k);
  pile_append(own(g, g.discard), k);
  remove_construct(g, g.human_seat, position);
  cards_moved(g);
}

void copy_hero(Game& g, int position) {
  const int me = g.human_seat;
  const CardId c = g.played[me][position];
  emit_card(g, EventType::copied, me, c);
  g.action_mode = ActionMode::action;
  // The copy gives the hero's Runes, Power and cards again and runs its own
  // rule, which may ask something new; the card itself stays where it is.
  hero_effect(g, c, nullptr);
  if (g.action_mode == ActionMode::action) resume_action(g);
  cards_moved(g);
}

void banish_discard(Game& g, int position) {
  const bool then_the_row = g.action_mode == ActionMode::flawed_horror;
  banish_from(g, own(g, g.discard), position, EventZone::discard);
  if (then_the_row) prompt_center_banish(g);
  emit_seat(g, EventType::answered, g.human_seat);
  if (!then_the_row) resume_action(g);
}

// A step of a computer seat: carried out, and the seat goes on.
void computer_step(Game& g, const Action& a) {
  AiAction step;
  if (!to_ai_action(a, step)) return;
  perform_computer_action(g, step);
  play_computer_steps(g);
}

void persons_action(Game& g, const Action& a) {
  const int i = a.index;
  switch (a.type) {
    case ActionType::play:
      play_card(g, own(g, g.hand)[i], nullptr);
      break;
    case ActionType::take:
      buy_or_defeat(g, g.current_player, i);
      break;
    case ActionType::use:
      use_construct(g, g.human_seat, i);
      break;
    case ActionType::end_turn:
    case ActionType::decline:
      done_clicked(g);
      break;
    case ActionType::go_on:
      continue_clicked(g);
      break;
    case ActionType::banish_hand:
      banish_from(g, own(g, g.hand), i, EventZone::hand);
      emit_seat(g, EventType::answered, g.human_seat);
      resume_action(g);
      break;
    case ActionType::banish_discard:
      banish_discard(g, i);
      break;
    case ActionType::banish_center:
      banish_from_center(g, g.human_seat, i);
      resume_action(g);
      break;
    case ActionType::free_defeat:
    case ActionType::herald_take:
      take_free(g, i);
      break;
    case ActionType::free_acquire:
      take_card(g, g.human_seat, i, TakeMode::to_deck_top);
      resume_action(g);
      break;
    case ActionType::archive_discard:
      discard_from_hand(g, g.human_seat, i);
      draw_cards(g, g.human_seat, 2);
      resume_action(g);
      break;
    case ActionType::copy:
      copy_hero(g, i);
      break;
    case ActionType::give_up: {
      const bool kraken = g.action_mode == ActionMode::deep_kraken;
      give_up_construct(g, i);
      if (!kraken || own(g, g.constructs).size() <= 1) resume_action(g);
      break;
    }
    case ActionType::yes:
    case ActionType::no:
      answer_question(g, a.type == ActionType::yes);
      break;
  }
}

// Carries out an action known to be legal.
void carry_out(Game& g, const Action& a) {
  const int seat = acting_seat(g);
  const bool computers_own_turn = g.action_mode == ActionMode::action && !is_human(g, seat);
  if (computers_own_turn) {
    computer_step(g, a);
  } else if (g.human_seat == kNoSeat) {
    continue_clicked(g);  // Continue is all a game without a person waits for
  } else {
    persons_action(g, a);
  }
}

}  // namespace

Events apply_action(Game& g, const Action& a) {
  Events events;
  if (!why_not(g, a).empty()) return events;
  std::vector<Event>* const outer = g.event_trace;
  g.event_trace = &events;
  carry_out(g, a);
  g.event_trace = outer;
  if (outer != nullptr) outer->insert(outer->end(), events.begin(), events.end());
  return events;
}

}  // namespace zarnith
