#include "ui/search_job.h"

#include <chrono>
#include <mutex>

#include "engine/headless_board.h"

namespace zarnith::ui {

// Everything the thread touches, held by the thread too until it ends.
struct SearchJob::Run {
  HeadlessBoard board;
  Game game{board, 0};
  Work work;
  bool wait = false;
  // Written by the thread, read once it has been joined.
  double seconds = 0;
  // Who is told that the work is done: nobody once the run is stopped.
  std::mutex owner_lock;
  SearchJob* owner = nullptr;
};

SearchJob::SearchJob(QObject* parent) : QObject(parent) {}

// Nobody listens any more: the run ends without a word.
SearchJob::~SearchJob() { halt(); }

std::uint64_t SearchJob::positions() const {
  return run_ != nullptr ? run_->game.thinking_progress.load(std::memory_order_relaxed) : 0;
}

double SearchJob::seconds() const { return run_ != nullptr ? run_->seconds : 0; }

void SearchJob::hand_back_to(Game& live) const { live.rng = run_->game.rng; }

void SearchJob::start(const Game& from, Work work, bool wait) {
  stop();
  run_ = std::make_shared<Run>();
  copy_position(from, run_->game);
  run_->work = std::move(work);
  run_->wait = wait;
  run_->owner = this;
  seat_ = from.current_player;
  const std::uint64_t serial = ++serial_;
  clock_.start();
  emit started(seat_);

  thread_ = std::thread([run = run_, serial] {
    const auto start = std::chrono::steady_clock::now();
    run->work(run->game);
    run->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run->wait) return;
    const std::lock_guard lock(run->owner_lock);
    if (run->owner == nullptr) return;
    QMetaObject::invokeMethod(
        run->owner, [owner = run->owner, serial] { owner->run_done(serial); },
        Qt::QueuedConnection);
  });
  if (!wait) return;
  thread_.join();
  land();
}

void SearchJob::run_done(std::uint64_t serial) {
  if (serial != serial_ || !thread_.joinable()) return;  // stopped meanwhile
  thread_.join();
  land();
}

// The run is over before anyone hears of it: a listener may start the next.
void SearchJob::land() {
  emit ended();
  emit finished();
}

void SearchJob::stop() {
  if (halt()) emit ended();
}

bool SearchJob::halt() {
  if (!thread_.joinable()) return false;
  run_->game.stop_thinking = true;
  {
    const std::lock_guard lock(run_->owner_lock);
    run_->owner = nullptr;
  }
  thread_.join();
  run_.reset();
  ++serial_;  // an answer already on its way is stale
  return true;
}

}  // namespace zarnith::ui
