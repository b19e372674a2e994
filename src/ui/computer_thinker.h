// Thinks a computer seat's steps on the thinking job, so that the board goes
// on repainting, resizing and answering its menus while a rich turn is
// weighed. Only the chosen action comes back, to be carried out on the live
// game together with whatever the search did to the copy's random generator,
// so a game plays exactly as it would have on the spot.
#pragma once

#include <QObject>

#include "engine/computer_player.h"
#include "state/ai_action.h"
#include "ui/search_job.h"

namespace zarnith::ui {

class ComputerThinker : public QObject, public ThinkingPlace {
  Q_OBJECT
 public:
  // `wait`: the caller waits for every step as it is thought about (for
  // tests that check a computer turn the moment it is started); the search
  // still runs on its own thread.
  explicit ComputerThinker(bool wait, QObject* parent = nullptr);

  void think(Game& g) override;
  // Stops the step being thought about, within a few milliseconds, and
  // forgets it: its answer is never carried out.
  void cancel() { job_.stop(); }

  bool thinking() const { return job_.running(); }
  // Who is thinking, since when and how far; and, once a step is chosen,
  // what its search did to its copy of the game.
  const SearchJob& job() const { return job_; }
  SearchJob& job() { return job_; }
  // Once a step is chosen: the positions its search visited.
  std::uint64_t nodes() const { return nodes_; }

 signals:
  // The current seat's step is chosen; it waits to be carried out on the
  // live game, before the next step is thought about.
  void step_chosen(AiAction action);

 private:
  bool wait_;
  SearchJob job_;
  // Written by the thread, read once the job has finished.
  AiAction chosen_;
  std::uint64_t nodes_ = 0;
};

}  // namespace zarnith::ui
