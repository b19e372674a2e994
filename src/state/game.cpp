#include "state/game.h"

namespace zarnith {

Game::Game(Board& b, std::uint64_t seed) : board(b), rng(seed) {}

Game::Game(Board& b) : board(b), rng(std::random_device{}()) {}

}  // namespace zarnith
