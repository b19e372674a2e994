// Every value of a game's state, taken apart so that two moments of a game
// can be compared value for value, with a readable print of the difference.
// The search, Redo Turn and the record must all give back what they found.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "state/game.h"

namespace zarnith::test {

struct WholeState {
  // Every row of every player pile (all seven), the shared piles and the
  // center row, each as its cards.
  std::vector<std::vector<int>> piles;
  // construct_used of each seat up to and including the slot beside the end.
  std::vector<std::vector<int>> used;
  // Seat counts and seats, every turn value, every seat's Honor.
  std::vector<int> values;
  std::vector<std::string> names;
  ActionMode mode = ActionMode::action;
  bool simulating = false;

  explicit WholeState(const Game& g);
  friend bool operator==(const WholeState&, const WholeState&) = default;
};

void PrintTo(const WholeState& s, std::ostream* os);

}  // namespace zarnith::test
