// The values of the turn and the game that the state record carries after
// the piles, listed once, in the record's order: what each is called, what
// it may hold, what a new game deals and whether the end of a turn clears
// it. The record, the turn-file reader, the invariant checker, the deal and
// the end of a turn all walk this list, so a value is added or changed here
// and nowhere else.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "state/game.h"

namespace zarnith {

inline constexpr int kNoLimit = std::numeric_limits<std::int16_t>::max();
// What a turn's Runes, Power and extra turns may hold. A turn adds a few
// dozen at most; a value far past that was made by hand, and play going on
// from it could run past what a 16-bit value holds.
inline constexpr int kMostInATurn = 9999;

struct TurnValue {
  std::int16_t Game::*member;
  // How messages name it: "the honor pool is -3, but ..."
  std::string_view name;
  int low;
  int high;
  // What a new game deals; the honor pool is then set from the settings.
  std::int16_t dealt;
  bool cleared_at_end_of_turn;
};

// clang-format off
inline constexpr TurnValue kTurnValues[] = {
  // member                       name                             low high               dealt             cleared
  {&Game::extra_turns,          "the extra turns",                0, kMostInATurn,      0,                false},
  {&Game::honor_pool,           "the honor pool",                 0, kNoLimit,          0,                false},
  {&Game::turn_runes,           "the turn's Runes",               0, kMostInATurn,      0,                true},
  {&Game::turn_power,           "the turn's Power",               0, kMostInATurn,      0,                true},
  {&Game::game_ending,          "the game-ending flag",           0, 1,                 0,                false},
  {&Game::cog_runes,            "the Cogwright Runes",            0, kMostInATurn,      0,                true},
  {&Game::construct_runes,      "the construct Runes",            0, kMostInATurn,      0,                true},
  {&Game::cog_construct_played, "the Cogwright-construct flag",   0, 1,                 0,                true},
  {&Game::courier_pending,      "the courier flag",               0, 1,                 0,                true},
  {&Game::wildroot_hero_played, "the Wildroot-hero flag",         0, 1,                 0,                true},
  {&Game::monster_defeated,     "the monster flag",               0, 1,                 0,                true},
  {&Game::runeweaver_stock,     "the Runeweaver stock",           0, kRuneweaverStock,  kRuneweaverStock, false},
  {&Game::guard_stock,          "the Shield Guard stock",         0, kGuardStock,       kGuardStock,      false},
};
// clang-format on

inline constexpr int kTurnValueCount = static_cast<int>(std::size(kTurnValues));

// "must be 0 or 1", "cannot be negative", "must be 0 to 30".
std::string allowed_range(int low, int high);

// Every value as a new game deals it (the pool still to be set).
void deal_turn_values(Game& g);
// Every value the end of a turn clears.
void clear_turn_values(Game& g);
// Empty when every value is in its range; otherwise what is not.
std::string check_turn_values(const Game& g);

}  // namespace zarnith
