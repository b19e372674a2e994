// What the computer players keep between the levels of one search: the
// snapshot store, the positions already searched, the candidate lists of
// each level and the buffers the position key is built in. Everything grows
// on demand and is reused, so a searched node allocates nothing once the
// containers have reached the size the game needs.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/action_mode.h"
#include "state/ai_action.h"

namespace zarnith {

struct Game;

struct Snapshot {
  std::vector<std::int16_t> values;  // the state record; may hold stale values past `length`
  int length = 0;
  ActionMode mode = ActionMode::action;
};

// A position key packed into bytes. The key's text is a list of numbers,
// each followed by a bar, and the packing is a list of tokens for the same
// numbers in the same order:
//   0-191    one value, the byte less one (-1 to 190);
//   192-254  a run: the next token's value repeated (byte - 190) times (2 to
//            64), which the sorted piles are full of;
//   255      one value of any size, in the two bytes that follow.
// Every packing reads back to exactly one list of numbers, so two packed
// keys are equal exactly when the texts they stand for are equal.
class PackedKey {
 public:
  void clear() {
    bytes_.clear();
    run_ = 0;
  }
  void add(int value) {
    if (run_ > 0 && value == last_ && run_ < kLongestRun) {
      ++run_;
      return;
    }
    flush();
    last_ = value;
    run_ = 1;
  }
  // Call once the last value is added.
  void finish() {
    flush();
    run_ = 0;
  }
  const unsigned char* data() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }

 private:
  static constexpr int kLargestSingle = 190;
  static constexpr int kRunBase = 190;
  static constexpr int kLongestRun = 64;
  static constexpr unsigned char kEscape = 255;

  void flush() {
    if (run_ == 0) return;
    if (run_ > 1) bytes_.push_back(static_cast<unsigned char>(kRunBase + run_));
    if (last_ >= -1 && last_ <= kLargestSingle) {
      bytes_.push_back(static_cast<unsigned char>(last_ + 1));
    } else {
      const auto v = static_cast<std::uint16_t>(last_);
      bytes_.push_back(kEscape);
      bytes_.push_back(static_cast<unsigned char>(v & 0xff));
      bytes_.push_back(static_cast<unsigned char>(v >> 8));
    }
  }

  std::vector<unsigned char> bytes_;
  int last_ = 0;
  int run_ = 0;
};

// The position keys already expanded in the current computer step. Answers
// exactly as a scan over the stored keys would, in constant time: an
// open-addressing table whose slots point at the full keys, stored one after
// another in large blocks. A slot is eight bytes (where its key lies, and a
// few bits of the key's hash to pass over most other keys without reading
// them), so a rich turn's half million positions fit in a few tens of MB.
class SeenStates {
 public:
  SeenStates();
  // Empties the table. A table that grew large for one rich turn is given
  // back once a turn has needed much less.
  void clear();
  // True when `key` was stored before; otherwise stores it and returns false.
  bool check_and_insert(const unsigned char* key, std::size_t length);
  bool check_and_insert(const PackedKey& key) { return check_and_insert(key.data(), key.size()); }
  std::size_t size() const { return count_; }

 private:
  std::uint64_t store(const unsigned char* key, std::size_t length);
  const unsigned char* stored(std::uint64_t offset) const;
  void grow();

  std::vector<std::uint64_t> slots_;  // 0: empty; else (offset + 1) << tag bits | tag
  std::vector<std::vector<unsigned char>> blocks_;
  std::size_t block_used_ = 0;  // bytes used in the last block
  std::size_t count_ = 0;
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

// The figures of the last position evaluated, kept as the board's hidden
// readouts would hold them (rounded to 15 significant digits), and the parts
// its score was made of.
struct EvaluationFigures {
  double deck_count = 0;
  double density_power = 0;  // after the cap
  double density_runes = 0;  // after the cap
  double score = 0;
  int owned = 0;         // the cost of every card the seat owns, constructs twice
  int honor = 0;         // Honor won plus the Honor printed on the seat's cards
  int pressure = 0;      // what the other seats hold in hand and in play
  bool endgame = false;  // the pool was low enough that Honor alone counted
};

// What one computer step's search found, kept when somebody asks for it (the
// board's account of a computer turn, a hint, the simulator's --explain).
struct StepAccount {
  struct Candidate {
    AiAction action;
    double score = 0;
  };
  bool searched = false;  // false: a forced action, taken without a search
  std::uint64_t nodes = 0;
  AiAction chosen;
  double score = 0;
  // Every action tried at the top, in the order tried, the chosen one too.
  std::vector<Candidate> candidates;
  // The position the chosen line ends in, as the evaluation scored it.
  EvaluationFigures line_end;
  bool line_end_known = false;
};

// A plain stand-in for the seen-states table, fed the exact text keys.
using SeenCheck = std::function<bool(const std::string& key)>;

struct SearchState {
  std::vector<Snapshot> snapshots;  // slot 0: turn file and self-check
  // The slot the next search level saves into: one per level, from 1 up, and
  // back to 1 whenever a search has come back to its top.
  int next_snapshot_slot = 1;
  SeenStates seen;
  std::vector<std::vector<AiAction>> candidates;  // one list per search level
  std::string key;                                // position key text buffer
  PackedKey packed;                               // the packed key of the position searched
  Round15 rounding;                               // the evaluation's figures
  std::int16_t pool_at_search_start = 0;          // decides the evaluation's end-game rule
  std::uint64_t nodes = 0;                        // positions searched, for statistics
  // Another thread may ask a search to stop (the window closing, a new game)
  // and watch how far it has got. A stopped search unwinds at once, putting
  // every level back as it goes: the game is left as it was before the step,
  // `stopped` says so, and the action it returns means nothing.
  std::atomic<bool> stop{false};
  bool stopped = false;
  std::atomic<std::uint64_t> progress{0};  // nodes, published every few thousand
  // Told after every computer step, when set: how long its search took and
  // how many positions it searched. The simulator's statistics come from here.
  std::function<void(double seconds, std::uint64_t nodes)> on_step;
  // When set, asked instead of `seen` with each position's text key: the
  // table can then be checked against a plain list of texts.
  SeenCheck seen_check;
  // When set, each search keeps its account in `account`; otherwise the
  // search spends nothing on it.
  bool keep_account = false;
  StepAccount account;
  // Per level: the end of the line a row just led to, and of the best row
  // so far (valid flags beside them).
  std::vector<std::pair<EvaluationFigures, bool>> row_end, best_end;
  // Checked runs only. Called after each action a computer seat takes for
  // real, before the next seat's turn starts.
  std::function<void(Game&)> after_real_action;
  // Checked runs only: each restore is compared with the record it came from,
  // and the first difference is kept here for the caller to report.
  bool check_restores = false;
  std::string check_failure;
};

}  // namespace zarnith
