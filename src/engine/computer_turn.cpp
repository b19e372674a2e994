#include "engine/computer_turn.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/computer_player.h"
#include "engine/constructs.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/offers.h"
#include "engine/play.h"
#include "engine/turn_file.h"
#include "state/record.h"

namespace zarnith {

namespace {

// The card at a position of a pile, or none for a position past its end.
CardId card_at(const Pile& pile, int position) {
  return position >= 0 && position < pile.size() ? pile[position] : kNoCard;
}

AiAction ask_player(Game& g) {
  ComputerPlayer* player = g.computer_players[g.current_player];
  if (player == nullptr) return {ActionKind::end, 0, 0};
  const std::uint64_t before = player->positions_searched();
  const AiAction action = player->choose_action(g);
  g.computer_turn.positions += player->positions_searched() - before;
  return action;
}

// Notes where the turn was taken up, the first time a step is due: a turn
// that never ends goes back there.
void take_up_turn(Game& g) {
  ComputerTurnWork& work = g.computer_turn;
  if (work.began) return;
  work.began = true;
  StateRecord record;
  const int length = save_state(g, record);
  work.start.assign(record.values.begin(), record.values.begin() + length);
  work.start_seat = g.current_player;
  work.start_log_lines = g.board.log_lines().size();
}

// The turn has gone round in circles for as long as no turn of a game ever
// lasts: it is put back where it began, and stops there, saying so. Going
// on would fill the log and the memory, and never end.
void cut_turn_short(Game& g) {
  const int seat = g.current_player;
  ComputerTurnWork& work = g.computer_turn;
  const TurnFile start{g.player_count, work.start_seat, std::move(work.start)};
  g.board.cut_log(std::min(work.start_log_lines, g.board.log_lines().size()));
  restore_turn_file(g, start);
  g.computer_turn.cut_short = true;
  emit_seat(g, EventType::cut_short, seat);
}

}  // namespace

std::uint64_t step_positions_left(const Game& g) {
  const std::uint64_t spent = g.computer_turn.positions;
  if (spent >= kComputerTurnPositions) return kGlancePositions;
  return std::max(kComputerTurnPositions - spent, kGlancePositions);
}

bool computer_turn_out_of_steps(const Game& g) {
  return g.computer_turn.steps >= kComputerTurnSteps;
}

void begin_computer_turn_work(Game& g) { g.computer_turn = ComputerTurnWork{}; }

bool computer_may_act(const Game& g) {
  return !is_human(g, g.current_player) && g.action_mode == ActionMode::action && !g.simulating;
}

// A step naming a card that is not there is a fault in the search itself:
// it is reported even while searching, so it cannot hide.
void missing_card(const Game& g, bool used) { report_fault(g, Fault::missing_card, used ? 1 : 0); }

void carry_out(Game& g, int seat, const AiAction& action) {
  switch (action.kind) {
    case ActionKind::play: {
      const CardId c = card_at(g.hand[seat], action.index);
      if (c == kNoCard) missing_card(g, false);
      if (c != kNoCard) play_card(g, c, &action);
      break;
    }
    case ActionKind::take:
      buy_or_defeat(g, seat, action.index);
      break;
    case ActionKind::use: {
      const CardId c = card_at(g.constructs[seat], action.index);
      if (c == kNoCard) missing_card(g, true);
      if (c != kNoCard) use_construct(g, seat, action.index);
      break;
    }
    case ActionKind::end:
      g.action_mode = ActionMode::waiting;
      break;
  }
}

AiAction computer_choice(Game& g) {
  if (!g.on_computer_step) return ask_player(g);
  const std::uint64_t positions_before = g.computer_turn.positions;
  const auto start = std::chrono::steady_clock::now();
  const AiAction action = ask_player(g);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  g.on_computer_step(took.count(), g.computer_turn.positions - positions_before);
  return action;
}

void perform_computer_action(Game& g, const AiAction& action) {
  ++g.computer_turn.steps;
  carry_out(g, g.current_player, action);
  if (g.after_computer_action) g.after_computer_action(g);
  if (action.kind == ActionKind::end) emit_seat(g, EventType::waiting, g.current_player);
}

void play_computer_steps(Game& g) {
  // A turn cut short waits where it began until it is started again.
  if (g.computer_turn.cut_short) return;
  while (computer_may_act(g)) {
    take_up_turn(g);
    if (computer_turn_out_of_steps(g)) {
      cut_turn_short(g);
      return;
    }
    if (g.thinking_place != nullptr) {
      g.thinking_place->think(g);
      return;
    }
    perform_computer_action(g, computer_choice(g));
  }
}

void finish_computer_step(Game& g, const AiAction& action, double seconds, std::uint64_t nodes) {
  g.computer_turn.positions += nodes;
  if (g.on_computer_step) g.on_computer_step(seconds, nodes);
  perform_computer_action(g, action);
  play_computer_steps(g);
}

}  // namespace zarnith
