// What the computer players keep between the levels of one search: the
// snapshot store, the positions already searched, the candidate lists of
// each level and the buffers the position key is built in. Everything grows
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

namespace zarnith {

struct Snapshot {
  std::vector<std::int16_t> values;  // the state record; may hold stale values past `length`
  int length = 0;
  ActionMode mode = ActionMode::action;
};

// A position key packed into bytes: each value of the key's text, in order,
// as one byte when it lies in [-1, 253] and as an escape byte and two bytes
// otherwise. No code is a prefix of another, so two packed keys are equal
// exactly when the texts they stand for are equal.
class PackedKey {
 public:
  void clear() { bytes_.clear(); }
  void add(int value) {
    if (value >= -1 && value < kEscape - 1) {
      bytes_.push_back(static_cast<unsigned char>(value + 1));
    } else {
      const auto v = static_cast<std::uint16_t>(value);
      bytes_.push_back(kEscape);
      bytes_.push_back(static_cast<unsigned char>(v & 0xff));
      bytes_.push_back(static_cast<unsigned char>(v >> 8));
    }
  }
  const unsigned char* data() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }

 private:
  static constexpr unsigned char kEscape = 255;
  std::vector<unsigned char> bytes_;
};

// The position keys already expanded in the current computer step. Answers
// exactly as a scan over the stored keys would, in constant time: an
// open-addressing table over the full keys, which live end to end in one
// growing buffer. Clearing starts a new generation instead of sweeping, so a
// table that grew large in one rich turn costs nothing to empty in the next.
class SeenStates {
 public:
  void clear();
  // True when `key` was stored before; otherwise stores it and returns false.
  bool check_and_insert(const unsigned char* key, std::size_t length);
  bool check_and_insert(const PackedKey& key) { return check_and_insert(key.data(), key.size()); }
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t offset = 0;  // into keys_
    std::uint32_t length = 0;
    std::uint32_t generation = 0;  // the slot is in use when this is the table's
  };

  void grow();
  void place(const Slot& entry);

  std::vector<Slot> slots_;
  std::vector<unsigned char> keys_;
  std::size_t count_ = 0;
  std::uint32_t generation_ = 1;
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
  PackedKey packed;                               // the packed key of the position searched
  Round15 rounding;                               // the evaluation's figures
  std::uint64_t nodes = 0;                        // positions searched, for statistics
  // Told after every computer step, when set: how long its search took and
  // how many positions it searched. The simulator's statistics come from here.
  std::function<void(double seconds, std::uint64_t nodes)> on_step;
  // When set, asked instead of `seen` with each position's text key: the
  // table can then be checked against a plain list of texts.
  SeenCheck seen_check;
};

}  // namespace zarnith
