/*
 * Delivers each rule event to an optional trace list and then to the board, and saves the turn
 * file whenever a turn begins. During a search emit and cards_moved return at once, while
 * report_fault goes to the board anyway. cards_moved reorders the shown piles before announcing
 * the move, and event_type_name gives each event type its short name for tests and traces.
 */
#include "engine/events.h"

#include "engine/board.h"
#include "engine/shown_order.h"
#include "engine/turn_file.h"

namespace zarnith {

void emit(Game& g, const Event& e) {
  if (g.simulating) return;
  // The trace gets the event before the board does, and only when a trace list has been set.
  if (g.event_trace != nullptr) g.event_trace->push_back(e);
  g.board.play(g, e);
  // The files a game keeps are written by the game, not by the rules: at the
  // start of every turn, the turn file (and whoever listens for it).
  if (e.type == EventType::turn_began && keeps_turn_files(g)) save_turn_file(g);
}

void cards_moved(Game& g) {
  if (g.simulating) return;
  // The piles are put in their shown order before the moved event goes out, so the board redraws
  // them already ordered.
  order_shown_cards(g);
  Event e;
  e.type = EventType::moved;
  emit(g, e);
}

void report_fault(const Game& g, Fault fault, int number) {
  Event e;
  e.type = EventType::fault;
  e.fault = fault;
  e.number = static_cast<std::int16_t>(number);
  // Goes straight to the board, so the fault reaches neither g.event_trace nor the turn file.
  g.board.play(g, e);
}

std::string_view event_type_name(EventType type) {
  switch (type) {
    case EventType::played:
      return "played";
    case EventType::used:
      return "used";
    case EventType::acquired:
      return "acquired";
    case EventType::defeated:
      return "defeated";
    case EventType::banished:
      return "banished";
    case EventType::discarded:
      return "discarded";
    case EventType::gave_up:
      return "gave_up";
    case EventType::copied:
      return "copied";
    case EventType::stole:
      return "stole";
    case EventType::effect:
      return "effect";
    case EventType::shuffled:
      return "shuffled";
    case EventType::moved:
      return "moved";
    case EventType::dealt:
      return "dealt";
    case EventType::refilled:
      return "refilled";
    case EventType::turn_began:
      return "turn_began";
    case EventType::turn_ended:
      return "turn_ended";
    case EventType::extra_turn:
      return "extra_turn";
    case EventType::asked:
      return "asked";
    case EventType::answered:
      return "answered";
    case EventType::resumed:
      return "resumed";
    case EventType::waiting:
      return "waiting";
    case EventType::cut_short:
      return "cut_short";
    case EventType::pool_emptied:
      return "pool_emptied";
    case EventType::turn_not_saved:
      return "turn_not_saved";
    case EventType::fault:
      return "fault";
    case EventType::game_ended:
      return "game_ended";
  }
  // A value outside the listed types comes back as a question mark.
  return "?";
}

}  // namespace zarnith
