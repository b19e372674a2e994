// What the computer players keep between the levels of one search: the
// snapshot store, the positions already searched, the candidate lists of
// each level and the buffer the position key is built in. Everything grows
// on demand and is reused, so a searched node allocates nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "state/action_mode.h"
#include "state/ai_action.h"

namespace zarnith {

struct Snapshot {
  std::vector<std::int16_t> values;  // the state record; may hold stale values past `length`
  int length = 0;
  ActionMode mode = ActionMode::action;
};

// The position keys already expanded in the current computer step. Answers
// exactly as a scan over the stored texts would.
class SeenStates {
 public:
  void clear();
  // True when `key` was stored before; otherwise stores it and returns false.
  bool check_and_insert(std::string_view key);
  std::size_t size() const { return keys_.size(); }

 private:
  std::unordered_set<std::string> keys_;
};

struct SearchState {
  std::vector<Snapshot> snapshots;                // slot 0: turn file and self-check
  SeenStates seen;
  std::vector<std::vector<AiAction>> candidates;  // one list per search level
  std::string key;                                // position key buffer
  std::uint64_t nodes = 0;                        // positions searched, for statistics
  // Told after every computer step, when set: how long its search took and
  // how many positions it searched. The simulator's statistics come from here.
  std::function<void(double seconds, std::uint64_t nodes)> on_step;
};

}  // namespace zarnith
