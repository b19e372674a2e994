#include "ui/computer_thinker.h"

#include <chrono>

#include "engine/computer_turn.h"

namespace zarnith::ui {

ComputerThinker::ComputerThinker(bool wait, QObject* parent) : QObject(parent), wait_(wait) {}

ComputerThinker::~ComputerThinker() { cancel(); }

std::uint64_t ComputerThinker::positions() const {
  return copy_ != nullptr ? copy_->thinking_progress.load(std::memory_order_relaxed) : 0;
}

void ComputerThinker::think(Game& g) {
  cancel();
  live_ = &g;
  seat_ = g.current_player;
  copy_ = std::make_unique<Game>(copy_board_, 0);
  copy_position(g, *copy_);
  ComputerPlayer* player = g.computer_players[seat_];
  const std::uint64_t step = ++step_;
  clock_.start();
  emit step_started(seat_);

  Game* copy = copy_.get();
  worker_ = std::thread([this, copy, player, step] {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t before = player != nullptr ? player->positions_searched() : 0;
    action_ = player != nullptr ? player->choose_action(*copy) : AiAction{ActionKind::end, 0, 0};
    nodes_ = player != nullptr ? player->positions_searched() - before : 0;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    seconds_ = took.count();
    if (wait_) return;
    QMetaObject::invokeMethod(
        this, [this, step] { done(step); }, Qt::QueuedConnection);
  });
  if (!wait_) return;
  // Waiting, the answer is carried out here, once the thread is done.
  worker_.join();
  finish();
}

void ComputerThinker::done(std::uint64_t step) {
  if (step != step_ || !worker_.joinable()) return;  // cancelled meanwhile
  worker_.join();
  finish();
}

void ComputerThinker::finish() {
  Game& g = *live_;
  // What the search did to its game beyond the position, as if it had
  // searched the live one: the generator. The account of the step stays
  // with the player that thought.
  g.rng = copy_->rng;
  emit step_finished();
  finish_computer_step(g, action_, seconds_, nodes_);
  emit step_carried_out();
}

void ComputerThinker::cancel() {
  if (!worker_.joinable()) return;
  copy_->stop_thinking = true;
  worker_.join();
  ++step_;  // an answer already on its way is stale
}

}  // namespace zarnith::ui
