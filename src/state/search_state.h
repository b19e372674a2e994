// What the computer players keep between the levels of one search: the
// snapshot store, the positions already searched, the candidate lists of
// each level and the buffer the position key's text is built in. Everything grows
// on demand and is reused, so a searched node allocates nothing once the
// containers have reached the size the game needs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/action_mode.h"
#include "state/ai_action.h"
#include "state/seen_states.h"

namespace zarnith {

struct Game;

struct Snapshot {
  std::vector<std::int16_t> values;  // the state record; may hold stale values past `length`
  int length = 0;
  ActionMode mode = ActionMode::action;
};

// Rounding to 15 significant digits, as a number written with "%.15g" and
// read back. The same few values come up again and again in a search (a
// deck's density changes only when a card is bought), so results are
// remembered, keyed by the exact value.
class Round15 {
 public:
  double round(double x);

 private:
  struct Entry {
    std::uint64_t bits = 0;
    double rounded = 0;  // bits 0 is +0.0, which rounds to itself
  };
  std::array<Entry, 1024> memo_{};
};

// A plain stand-in for the seen-states table, fed the exact text keys.
using SeenCheck = std::function<bool(const std::string& key)>;

struct SearchState {
  std::vector<Snapshot> snapshots;  // slot 0: turn file and self-check
  SeenStates seen;
  std::vector<std::vector<AiAction>> candidates;  // one list per search level
  std::string key;                                // position key text buffer
  Round15 rounding;                               // the evaluation's figures
  std::int16_t pool_at_search_start = 0;          // decides the evaluation's end-game rule
  std::uint64_t nodes = 0;                        // positions searched, for statistics
  // Told after every computer step, when set: how long its search took and
  // how many positions it searched. The simulator's statistics come from here.
  std::function<void(double seconds, std::uint64_t nodes)> on_step;
  // When set, asked instead of `seen` with each position's text key: the
  // table can then be checked against a plain list of texts.
  SeenCheck seen_check;
  // Checked runs only. Called after each action a computer seat takes for
  // real, before the next seat's turn starts.
  std::function<void(Game&)> after_real_action;
  // Checked runs only: each restore is compared with the record it came from,
  // and the first difference is kept here for the caller to report.
  bool check_restores = false;
  std::string check_failure;
};

}  // namespace zarnith
