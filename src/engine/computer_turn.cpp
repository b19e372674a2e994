#include "engine/computer_turn.h"

#include <chrono>

#include "engine/computer_player.h"
#include "engine/constructs.h"
#include "engine/display.h"
#include "engine/offers.h"
#include "engine/play.h"

namespace zarnith {

namespace {

// The card at a position of a pile, or none for a position past its end.
CardId card_at(const Pile& pile, int position) {
  return position >= 0 && position < pile.size() ? pile[position] : kNoCard;
}

AiAction ask_player(Game& g) {
  ComputerPlayer* player = g.computer_players[g.current_player];
  if (player == nullptr) return {ActionKind::end, 0, 0};
  return player->choose_action(g);
}

}  // namespace

bool computer_may_act(const Game& g) {
  return !is_human(g, g.current_player) && g.action_mode == ActionMode::action && !g.simulating;
}

void carry_out(Game& g, int seat, const AiAction& action) {
  switch (action.kind) {
    case ActionKind::play: {
      const CardId c = card_at(g.hand[seat], action.index);
      add_ai_play(g, c, false);
      if (c != kNoCard) play_card(g, c, &action);
      break;
    }
    case ActionKind::take:
      buy_or_defeat(g, seat, action.index);
      break;
    case ActionKind::use: {
      const CardId c = card_at(g.constructs[seat], action.index);
      add_ai_play(g, c, true);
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
  const ComputerPlayer* player = g.computer_players[g.current_player];
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t nodes_before = player != nullptr ? player->positions_searched() : 0;
  const AiAction action = ask_player(g);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const std::uint64_t nodes_after = player != nullptr ? player->positions_searched() : 0;
  g.on_computer_step(took.count(), nodes_after - nodes_before);
  return action;
}

void perform_computer_action(Game& g, const AiAction& action) {
  carry_out(g, g.current_player, action);
  if (g.after_computer_action) g.after_computer_action(g);
  if (action.kind == ActionKind::end) show_continue(g);
}

void play_computer_steps(Game& g) {
  while (computer_may_act(g)) {
    if (g.thinking_place != nullptr) {
      g.thinking_place->think(g);
      return;
    }
    perform_computer_action(g, computer_choice(g));
  }
}

void finish_computer_step(Game& g, const AiAction& action, double seconds, std::uint64_t nodes) {
  if (g.on_computer_step) g.on_computer_step(seconds, nodes);
  perform_computer_action(g, action);
  play_computer_steps(g);
}

}  // namespace zarnith
