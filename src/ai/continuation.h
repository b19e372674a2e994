// Playing a game on from a position to its end, as a player that never sees
// a hidden card imagines it: everything the seat cannot see is dealt at
// random from what it has not seen, the seat takes the action it weighs,
// and one player plays every seat from there.
#pragma once

#include <cstdint>

#include "engine/computer_player.h"
#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

// How one continuation ended for the seat that imagined it.
struct ContinuationResult {
  // 1 for a win, 1/k for a win shared by k seats, 0 for a loss.
  double won = 0;
  // The seat's final total less the best total among the others.
  int margin = 0;
  // The game reached its end; otherwise it was scored where it stopped.
  bool finished = false;
};

// No game comes near this many computer steps and turns together (a game
// of four takes about a thousand); a continuation that did, from a position
// no game reaches, is scored where it stands rather than hang the step.
inline constexpr int kContinuationSteps = 5000;

// Plays `first` for the current seat of `start` (whose unseen cards the
// caller has put in an order that tells nothing) and then the game to its
// end, every seat played by `player`. The deal of the unseen cards and the
// game's random generator come from `deal_seed` alone, so every action tried
// on the same seed meets the same cards. `start` is left as it was. Past
// `most_positions` searched, or a turn's bound of steps, the continuation is
// scored where it stands.
ContinuationResult play_continuation(const Game& start, const AiAction& first,
                                     std::uint64_t deal_seed, ComputerPlayer& player,
                                     std::uint64_t most_positions = UINT64_MAX);

}  // namespace zarnith
