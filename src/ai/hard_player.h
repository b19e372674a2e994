// Hard: the same search as Normal, over the same candidate actions, with a
// judgement of where a line leaves the seat that knows how far the game has
// to run. Normal counts what a seat owns at its price all game long, and
// Honor alone only once the pool is nearly gone; Hard weighs a deck by the
// Honor it can still bring in the turns the pool leaves, so it builds while
// there is time and takes Honor as the end comes near. It sees nothing Normal
// does not: its own piles, the pool and whether the game is ending.
#pragma once

#include "ai/search.h"

namespace zarnith {

class HardPlayer : public SearchPlayer {
 public:
  explicit HardPlayer(std::pmr::memory_resource* memory = std::pmr::get_default_resource());
  Level level() const override { return Level::hard; }
};

}  // namespace zarnith
