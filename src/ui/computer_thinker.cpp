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
        chosen_ = player != nullptr ? player->choose_action(copy) : AiAction{ActionKind::end, 0, 0};
      },
      wait_);
}

}  // namespace zarnith::ui
