#include "state/record.h"

namespace zarnith {

int save_state(Game&, int) { return 0; }
int restore_state(Game&, int) { return 0; }
Snapshot& snapshot_slot(Game& g, int slot) {
  if (g.search.snapshots.size() <= static_cast<std::size_t>(slot)) g.search.snapshots.resize(static_cast<std::size_t>(slot) + 1);
  return g.search.snapshots[static_cast<std::size_t>(slot)];
}

}  // namespace zarnith
