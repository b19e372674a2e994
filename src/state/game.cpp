/*
 * Builds games, and copies the position of one game into another.
 */
#include "state/game.h"

namespace zarnith {

Game::Game(Board& b, std::uint64_t seed) : board(b), rng(seed) {}

Game::Game(Board& b) : board(b), rng(std::random_device{}()) {}

void copy_position(const Game& from, Game& to) {
  // Assigns every GameState field through the base; the Game fields that belong to the position
  // follow one by one, while board, files and listeners stay the copy's own.
  static_cast<GameState&>(to) = from;
  to.rng = from.rng;
  to.human_seat = from.human_seat;
  to.computer_players = from.computer_players;
  to.computer_turn.steps = from.computer_turn.steps;
  to.computer_turn.positions = from.computer_turn.positions;
}

std::unique_ptr<Game> clone_position(const Game& from, Board& board) {
  // The seed is replaced at once by the copied generator.
  auto copy = std::make_unique<Game>(board, 0);
  copy_position(from, *copy);
  return copy;
}

}  // namespace zarnith
