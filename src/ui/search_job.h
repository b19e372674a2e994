// One search on a copy of the game, on a thread of its own, so that the
// board goes on repainting and answering while a rich position is weighed.
// The computer's steps and the hint both think this way. The copy holds the
// position and the random generator of the live game; the live game is never
// handed to the thread, and only what the caller asks for comes back.
//
// A stopped job is over at once: its answer is never delivered. The work
// searches the job's copy, whose stop request it notices within
// milliseconds, and its thread is joined.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "state/game.h"

namespace zarnith::ui {

class SearchJob : public QObject {
  Q_OBJECT
 public:
  using Work = std::function<void(Game& copy)>;

  explicit SearchJob(QObject* parent = nullptr);
  // Stops the job: the thread must be done with the copy before the job goes.
  ~SearchJob() override;

  // Stops any run still going, copies the position of `from` and runs `work`
  // on the copy on a thread of its own; finished() follows on this thread.
  // With `wait`, the call returns only once the work is done and finished()
  // has been emitted: for a picture of the board, and for tests that look at
  // a computer turn the moment it is played.
  void start(const Game& from, Work work, bool wait = false);
  // Stops the run, if any, and forgets it: finished() never comes for it.
  void stop();

  bool running() const { return thread_.joinable(); }
  // The seat to move in the position thought about, since when, and how
  // many positions the search has looked at so far.
  int seat() const { return seat_; }
  qint64 elapsed_ms() const { return clock_.elapsed(); }
  std::uint64_t positions() const;

  // Once finished: how long the work took.
  double seconds() const;
  // Once finished, gives the live game what the search did to the copy
  // beyond the position, as if it had searched the live one: the random
  // generator (a random reward tried inside a search draws from it). The
  // account of the step stays with the player that searched.
  void hand_back_to(Game& live) const;

 signals:
  void started(int seat);
  // The work is done; its results may be read until the next start().
  void finished();
  // The run has ended, finished or stopped.
  void ended();

 private:
  struct Run;
  void run_done(std::uint64_t serial);
  void land();
  // Stops the run without a word; false when none was going.
  bool halt();

  std::shared_ptr<Run> run_;
  std::thread thread_;
  // Counts the runs, so that an answer on its way for a stopped run is known
  // to be stale.
  std::uint64_t serial_ = 0;
  int seat_ = -1;
  QElapsedTimer clock_;
};

}  // namespace zarnith::ui
