// Undo in the person's own turn. Each of his actions (a card played, a card
// acquired or defeated, a construct used, a choice answered) can be taken
// back, one at a time, to the start of the turn; but never past a moment
// when something hidden came to light (a card drawn, a card turned up in
// the center row, a shuffle, a card taken at random), or he could try again
// knowing what he should not.
#pragma once

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/board_shown.h"
#include "engine/unseen.h"
#include "state/game.h"

namespace zarnith {

class UndoHistory {
 public:
  // Called around every input of the person's: before it, the game as it
  // stands is noted; after it, that becomes a step back when the input
  // changed the game in his own turn and brought nothing to light. True
  // when the input changed the game at all.
  void before_input(Game& g);
  bool after_input(Game& g);

  // Why Undo cannot go back now: empty when it can.
  std::string why_not(const Game& g) const;
  bool can_undo(const Game& g) const { return why_not(g).empty(); }
  // Takes the last action back: the state, the random generator, the log
  // lines it wrote and what the board showed before it.
  void undo(Game& g);
  // A new game, a turn played again, a game resumed: nothing to go back to.
  void forget();
  std::size_t steps() const { return steps_.size(); }

  // One step back as game.txt keeps it: the position as the turn file
  // writes it, with what that leaves out.
  struct KeptStep {
    std::string position;
    ActionMode mode = ActionMode::action;
    int choice_limit = 0;
    std::mt19937_64 rng;
    BoardShown shown;
    std::size_t log_length = 0;
    friend bool operator==(const KeptStep&, const KeptStep&) = default;
  };
  struct Kept {
    std::vector<KeptStep> steps;
    std::string stopped_by;
    friend bool operator==(const Kept&, const Kept&) = default;
  };
  // The history, to be kept with the game and put back when it resumes.
  Kept kept() const;
  // Puts back a history kept with the game `g` now holds, so that Undo goes
  // back exactly as it would have before the program was closed. The steps
  // must have been checked against the game (game_file does).
  void restore(Game& g, const Kept& kept);

 private:
  struct Step {
    GameState state;
    std::mt19937_64 rng;
    BoardShown shown;
    std::size_t log_length = 0;
    // The position's turn file text, noted anyway to tell whether an input
    // changed anything: it is what game.txt keeps of the step.
    std::string position;
  };
  static std::string key_of(const Game& g);

  std::vector<Step> steps_;
  // The game before the input under way, when it is the person's to undo.
  std::optional<Step> before_;
  std::string before_key_;
  UnseenMark mark_;
  // What came to light and stopped the history, for the status line.
  std::string stopped_by_;
};

}  // namespace zarnith
