// One computer player of each level. Players keep nothing of their own
// between calls (what a search needs lives in the game it searches), so
// whoever owns games keeps one set for all of them and seats its players.
#pragma once

#include <span>

#include "ai/easy_player.h"
#include "ai/hard_player.h"
#include "ai/search.h"
#include "state/game.h"
#include "state/level.h"

namespace zarnith {

struct LevelPlayers {
  EasyPlayer easy;
  SearchPlayer normal;
  HardPlayer hard;

  ComputerPlayer& of(Level level);
};

// Seats the player of each level given, seat by seat from seat 0; the seats
// past the list play at Normal. The person's seat gets a player too: it is
// never asked while the person plays it.
void seat_levels(Game& g, LevelPlayers& players, std::span<const Level> levels);

}  // namespace zarnith
