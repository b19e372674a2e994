// One computer player of each level, seated at the seats of one game at a
// time: the players that search keep their search's bookkeeping, in the
// memory they are given, so games played at once each need a set.
#pragma once

#include <memory_resource>
#include <span>
#include <string>

#include "ai/easy_player.h"
#include "ai/expert_player.h"
#include "ai/hard_player.h"
#include "ai/search.h"
#include "state/game.h"
#include "state/level.h"

namespace zarnith {

struct LevelPlayers {
  explicit LevelPlayers(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
      : normal(memory), hard(memory), expert(memory) {}

  EasyPlayer easy;
  SearchPlayer normal;
  HardPlayer hard;
  ExpertPlayer expert;

  ComputerPlayer& of(Level level);
  // Every player keeps an account of each step from now on, or none.
  void keep_accounts(bool on);
  // How far each step of the players that search may search.
  void set_bound(const SearchBound& bound);
  // Threads an Expert step may use at once; its choice is the same for any number.
  void set_expert_threads(int threads);
  // Checked runs: every search compares each ply it puts back with the whole
  // state record; the first difference found, or empty.
  void check_restores();
  const std::string& check_failure() const;
};

// Seats the player of each level given, seat by seat from seat 0; the seats
// past the list play at Normal. The person's seat gets a player too: it is
// never asked while the person plays it.
void seat_levels(Game& g, LevelPlayers& players, std::span<const Level> levels);

}  // namespace zarnith
