// Thinks a computer seat's steps on a thread of its own, so that the board
// goes on repainting, resizing and answering its menus while a rich turn is
// weighed. Each step is thought about on a copy of the game (its position
// and its random generator); only the chosen action comes back, to be
// carried out on the live game, together with whatever the search did to
// the generator (a random reward tried inside a search draws from it), so
// a game plays exactly as it would have on the spot.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/computer_player.h"
#include "engine/headless_board.h"
#include "state/game.h"

namespace zarnith::ui {

class ComputerThinker : public QObject, public ThinkingPlace {
  Q_OBJECT
 public:
  // `wait`: the caller waits for every step as it is thought about (for
  // tests that check a computer turn the moment it is started); the search
  // still runs on its own thread.
  explicit ComputerThinker(bool wait, QObject* parent = nullptr);
  ~ComputerThinker() override;

  void think(Game& g) override;
  // Stops the step being thought about, within a few milliseconds, and
  // forgets it: its answer is never carried out.
  void cancel();

  bool thinking() const { return worker_.joinable(); }
  // Who is thinking, since when, and how many positions the search has
  // looked at so far.
  int seat() const { return seat_; }
  qint64 elapsed_ms() const { return clock_.elapsed(); }
  std::uint64_t positions() const;

 signals:
  void step_started(int seat);
  void step_finished();
  // The chosen action has been carried out on the live game (and the next
  // step, if any, handed to the thread).
  void step_carried_out();

 private:
  void done(std::uint64_t step);
  void finish();

  bool wait_;
  Game* live_ = nullptr;
  HeadlessBoard copy_board_;
  std::unique_ptr<Game> copy_;
  std::thread worker_;
  // Written by the thread, read once it has been joined.
  AiAction action_;
  double seconds_ = 0;
  std::uint64_t nodes_ = 0;
  std::uint64_t step_ = 0;  // the step thought about; an answer for another is stale
  int seat_ = -1;
  QElapsedTimer clock_;
};

}  // namespace zarnith::ui
