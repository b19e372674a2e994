/*
 * think runs the current seat's search on the job's copy of the game, recording the chosen action
 * and positions searched; the job's finished signal then emits step_chosen with that action.
 */
#include "ui/computer_thinker.h"

#include "state/game.h"

namespace zarnith::ui {

ComputerThinker::ComputerThinker(bool wait, QObject* parent) : QObject(parent), wait_(wait) {
  connect(&job_, &SearchJob::finished, this, [this] { emit step_chosen(chosen_); });
}

void ComputerThinker::think(Game& g) {
  ComputerPlayer* player = g.computer_players[g.current_player];
  job_.start(
      g,
      [this, player](Game& copy) {
        // A seat without a computer player ends its step at once, searching nothing.
        if (player == nullptr) {
          chosen_ = AiAction{ActionKind::end, 0, 0};
          nodes_ = 0;
          return;
        }
        const std::uint64_t before = player->positions_searched();
        chosen_ = player->choose_action(copy);
        // The counter only grows, so the difference is this search's positions.
        nodes_ = player->positions_searched() - before;
      },
      wait_);
}

}  // namespace zarnith::ui
