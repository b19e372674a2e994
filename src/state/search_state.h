// What the computer players keep between the levels of one search: the
// level records, the positions already searched, the candidate lists of each
// level. Everything grows on demand and is reused, so a searched node
// allocates nothing once the containers have reached the size the game needs.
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
#include "state/record.h"
#include "state/run_memo.h"
#include "state/seen_states.h"

namespace zarnith {

struct Game;

// One search level's record of the state (level_record.h): the seat that
// moves with what all seats share, and the other seats apart, with the
// version of the other seats it holds.
struct LevelRecord {
  std::vector<std::int16_t> mover;   // may hold stale values past what was saved last
  std::vector<std::int16_t> others;  // likewise; unused when another slot holds them
  std::uint64_t others_version = 0;
  int others_slot = 0;  // the slot whose `others` hold this level's other seats
  ActionMode mode = ActionMode::action;
  int seat = 0;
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

// What a pile's cards add up to for the evaluation: their cost, Honor, Runes
// and Power, and how much they grow the deck they are drawn from.
struct PileSums {
  int cost = 0;
  int honor = 0;
  int runes = 0;
  int power = 0;
  int size = 0;
};

// What the evaluation remembers from one position to the next.
struct EvaluationMemo {
  Round15 rounding;
  // The sums of the deck and the discard pile read lately: in one turn they
  // change only when a card is bought or banished.
  std::array<RunMemo<PileSums>, 2> pile_sums;
};

// A plain stand-in for the seen-states table, fed the exact text keys.
using SeenCheck = std::function<bool(const std::string& key)>;

struct SearchState {
  // Checked runs only: the whole state record of each ply, by its slot.
  std::vector<StateRecord> check_records;
  // The slot the next search level saves into: one per level, from 1 up, and
  // back to 1 whenever a search has come back to its top.
  int next_snapshot_slot = 1;
  std::vector<LevelRecord> levels;  // indexed by the same slots
  // Which version of the other seats the state holds now: a rule that
  // changes one gives them a version never given before, and putting a
  // level back gives them that level's. Equal versions, equal seats.
  // A level never saved holds version 0, which the seats never have.
  std::uint64_t others_version = 1;
  std::uint64_t others_versions_given = 1;
  SeenStates seen;
  std::vector<std::vector<AiAction>> candidates;  // one list per search level
  EvaluationMemo evaluation;
  std::int16_t pool_at_search_start = 0;  // decides the evaluation's end-game rule
  // Scores a finished line for the seat that searches, in place of the
  // position evaluation, when set: how a level other than Normal judges.
  double (*line_score)(Game& g, int seat) = nullptr;
  std::uint64_t nodes = 0;  // positions searched, for statistics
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
