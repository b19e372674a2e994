#include "engine/turn.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/monsters.h"
#include "engine/scoring.h"
#include "engine/turn_file.h"
#include "state/turn_values.h"

namespace zarnith {

namespace {

void move_all(Pile& from, Pile& to) {
  for (CardId id : from) pile_append(to, id);
  pile_clear(from);
}

// Passive constructs work without being used, so they start every turn used
// up; the others are ready again.
void ready_constructs(Game& g, int seat) {
  const Pile& built = g.constructs[seat];
  auto& used = g.construct_used[seat];
  for (int k = 0; k < built.size(); ++k) {
    used[static_cast<std::size_t>(k)] = card(built[k]).is_passive ? 1 : 0;
  }
}

int next_seat(const Game& g, int seat) { return seat + 1 >= g.player_count ? 0 : seat + 1; }

}  // namespace

void start_turn(Game& g) {
  if (is_human(g, g.current_player)) {
    cards_moved(g);
    emit_seat(g, EventType::resumed, g.current_player);
    return;
  }
  // A search tries actions without taking turns; only a real turn steps on.
  play_computer_steps(g);
}

void resume_action(Game& g) {
  g.action_mode = ActionMode::action;
  // A choice put to the person in a computer seat's turn is answered: its
  // prompt goes with it, or it would stand through the rest of that turn.
  if (!is_human(g, g.current_player)) ask(g, Prompt::hidden);
  start_turn(g);
}

void done_clicked(Game& g) {
  switch (g.action_mode) {
    case ActionMode::action:
      ask(g, Prompt::closed);
      end_turn(g);
      break;
    case ActionMode::banish_hand_or_discard:
    case ActionMode::banish_center:
      resume_action(g);  // the banish was optional: declined
      break;
    case ActionMode::flawed_horror:
      // Declining the banish from the discard pile still leaves the one
      // from the center row on offer.
      emit_seat(g, EventType::answered, g.human_seat);
      prompt_center_banish(g);
      break;
    default:
      break;
  }
}

void continue_clicked(Game& g) {
  // The button only stands for the end of a finished computer turn.
  if (g.action_mode != ActionMode::waiting) return;
  g.action_mode = ActionMode::action;
  end_turn(g);
}

void end_turn(Game& g) {
  const int p = g.current_player;
  // Runes, Power and the turn's flags belong to the finished turn.
  clear_turn_values(g);
  begin_computer_turn_work(g);
  move_all(g.played[p], g.discard[p]);
  move_all(g.hand[p], g.discard[p]);
  ready_constructs(g, p);
  draw_cards(g, p, kHandSize);
  emit_seat(g, EventType::turn_ended, p);

  // An extra turn comes before the end check: a last seat owed one plays it
  // and the game ends after that.
  if (g.extra_turns != 0) {
    emit_seat(g, EventType::extra_turn, p);
    --g.extra_turns;
  } else {
    if (g.game_ending == 1 && g.last_turn_player == p) end_game(g);
    g.current_player = static_cast<std::int16_t>(next_seat(g, p));
  }

  emit_seat(g, EventType::turn_began, g.current_player);
  start_turn(g);
}

void gain_honor(Game& g, int seat, int amount) {
  const int pool = g.honor_pool;
  // Only the gain that empties a pool that held something ends the game; a
  // pool dealt empty (or unreadable) never does.
  if (pool > 0 && pool <= amount) {
    g.game_ending = 1;
    emit_seat(g, EventType::pool_emptied, seat);
  }
  // The seat gets the full amount even when the pool held less, up to what
  // the count can hold.
  g.honor_points[seat] =
      static_cast<std::int16_t>(std::min(g.honor_points[seat] + amount, kNoLimit));
  g.honor_pool = static_cast<std::int16_t>(std::max(pool - amount, 0));
}

void end_game(Game& g) {
  g.action_mode = ActionMode::review;
  emit_seat(g, EventType::game_ended, kNoSeat);
}

}  // namespace zarnith
