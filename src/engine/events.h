// How the rules tell what happened: each event goes to the game's board as it
// happens, and into the list apply_action returns. While a computer player
// searches ahead nothing is told, and nothing is built.
#pragma once

#include "engine/event.h"
#include "state/game.h"

namespace zarnith {

void emit(Game& g, const Event& e);
// Cards have moved: the person's piles are put in their shown order (a rule
// step, outside a search only) and the board draws them again.
void cards_moved(Game& g);
// A failed consistency check is told even in the middle of a search, so that
// it cannot hide there; it is told to the board alone.
void report_fault(const Game& g, Fault fault, int number = 0);

// The events of the rules, by what they say.
inline void emit_card(Game& g, EventType type, int seat, CardId c, bool free = false) {
  if (g.simulating) return;
  Event e;
  e.type = type;
  e.seat = static_cast<std::int8_t>(seat);
  e.card = c;
  e.free = free;
  emit(g, e);
}

inline void emit_seat_card(Game& g, EventType type, int seat, CardId c, int other) {
  if (g.simulating) return;
  Event e;
  e.type = type;
  e.seat = static_cast<std::int8_t>(seat);
  e.card = c;
  e.other = static_cast<std::int8_t>(other);
  emit(g, e);
}

inline void emit_banish(Game& g, int seat, CardId c, EventZone from) {
  if (g.simulating) return;
  Event e;
  e.type = EventType::banished;
  e.seat = static_cast<std::int8_t>(seat);
  e.card = c;
  e.zone = from;
  emit(g, e);
}

inline void emit_effect(Game& g, int seat, EventEffect effect) {
  if (g.simulating) return;
  Event e;
  e.type = EventType::effect;
  e.seat = static_cast<std::int8_t>(seat);
  e.effect = effect;
  emit(g, e);
}

inline void emit_seat(Game& g, EventType type, int seat, int other = kNoSeat) {
  if (g.simulating) return;
  Event e;
  e.type = type;
  e.seat = static_cast<std::int8_t>(seat);
  e.other = static_cast<std::int8_t>(other);
  emit(g, e);
}

// Puts a question to the person (or takes one away: Prompt::hidden, closed).
inline void ask(Game& g, Prompt prompt, int number = 0) {
  if (g.simulating) return;
  Event e;
  e.type = EventType::asked;
  e.seat = static_cast<std::int8_t>(g.human_seat);
  e.prompt = prompt;
  e.number = static_cast<std::int16_t>(number);
  emit(g, e);
}

}  // namespace zarnith
