// The state record: the whole game state as one flat list of 16-bit values.
// The turn file writes one; a checked search saves one per ply to prove that
// each ply is put back exactly (its own record for that is in
// ply_record.h). A record belongs to whoever saved it: reading a game
// into one never changes the game.
#pragma once

#include <cstdint>
#include <vector>

#include "state/action_mode.h"

namespace zarnith {

struct Game;

struct StateRecord {
  std::vector<std::int16_t> values;  // may hold stale values past `length`
  int length = 0;
  ActionMode mode = ActionMode::action;
};

// Copies the state into `into` (which grows on demand and never shrinks, so
// a record reused for every ply allocates only until it has seen the
// longest); returns the record's length.
int save_state(const Game& g, StateRecord& into);
// Copies the record back into the state; returns the number of values read.
// A record that does not match the game stops short: the count tells.
int restore_state(Game& g, const StateRecord& from);

}  // namespace zarnith
