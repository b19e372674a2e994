// The state record: the whole game state as one flat list of 16-bit values.
// The turn file and the board's self-check use slot 0; a checked search
// saves one per level to prove that each level is put back exactly (its own
// record for that is in level_record.h).
#pragma once

#include <cstdint>
#include <vector>

#include "state/game.h"

namespace zarnith {

// Copies the state into snapshot slot `slot` (the store grows on demand);
// returns the record's length.
int save_state(Game& g, int slot);
// Copies slot `slot` back into the state; returns the number of values read.
int restore_state(Game& g, int slot);
// Snapshot slot `slot`, created empty when the store is shorter.
Snapshot& snapshot_slot(Game& g, int slot);

}  // namespace zarnith
