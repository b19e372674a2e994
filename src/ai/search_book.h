// What a computer player keeps for its searches: a record of the state at
// each ply, the positions already searched, the candidate lists of each ply,
// what the evaluation remembers, and the account of the last step. It
// belongs to the player that searches, which hands its memory to it.
// Everything grows on demand and is reused, so a searched node allocates
// nothing once the containers have reached the size the game needs.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "ai/run_memo.h"
#include "ai/seen_states.h"
#include "ai/step_account.h"
#include "state/action_mode.h"
#include "state/ai_action.h"
#include "state/level.h"
#include "state/record.h"

namespace zarnith {

struct Game;
struct SearchBook;

// One ply's record of the state (ply_record.h): the seat that moves with
// what all seats share, and the other seats apart, with the version of the
// other seats it holds.
struct PlyRecord {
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

// How far one computer step may search: the same on every machine, so a
// bounded step chooses the same everywhere. Past either limit the step stops
// looking and takes the best line it has found. The limits are far above
// every step the game has been seen to need in play (the richest kept turn's
// largest step visits 25.5 million positions and keeps 6.1 million), so they
// change nothing there; they stop a hand-made or freak position from
// searching for minutes and taking gigabytes.
struct SearchBound {
  // Positions visited: about ten seconds of search at five million a second.
  std::uint64_t visited = 50'000'000;
  // Positions kept in the seen tables: exactly what fits the large table of
  // 8 M slots (128 MB) at three quarters full, so that a step never makes it
  // double to 256 MB.
  std::uint64_t kept = 6'291'456;

  // No limit at all: the exact search, however long it takes.
  static SearchBound none() { return {UINT64_MAX, UINT64_MAX}; }
};

// Scores a finished line for the seat that searches, in place of the
// position evaluation: how a level other than Normal judges.
using LineScore = double (*)(const Game& g, int seat, SearchBook& book);
// The parts of such a score, for the account of a step.
using LineParts = EvaluationFigures (*)(const Game& g, int seat, SearchBook& book);

struct SearchBook {
  explicit SearchBook(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
      : seen(memory) {}
  SearchBook(const SearchBook&) = delete;
  SearchBook& operator=(const SearchBook&) = delete;

  // One record per ply, by its slot: slot 1 for the top, and back to 1
  // whenever a search has come back to its top. Slot 0 is never saved.
  std::vector<PlyRecord> plies;
  int next_ply = 1;
  SeenStates seen;
  std::vector<std::vector<AiAction>> candidates;  // one list per ply
  EvaluationMemo evaluation;
  std::int16_t pool_at_search_start = 0;  // decides the evaluation's end-game rule
  // How a finished line is scored; none: the position evaluation (Normal).
  LineScore line_score = nullptr;
  LineParts line_parts = nullptr;
  // The level whose search this is, as its account names it.
  Level level = Level::normal;
  std::uint64_t nodes = 0;  // positions searched, in all
  std::uint64_t nodes_before_step = 0;
  SearchBound bound;
  // The step stops looking once `nodes` reaches this: the visited bound from
  // the step's start, or at once when the kept bound is reached.
  std::uint64_t node_limit = UINT64_MAX;
  // The last step reached its bound and took the best line found by then.
  bool bound_reached = false;
  // The last search was stopped from another thread (Game::stop_thinking):
  // every ply was put back as it unwound, the game is as it was before the
  // step, and the action it returned means nothing.
  bool stopped = false;
  // When set, asked instead of `seen` with each position's text key: the
  // table can then be checked against a plain list of texts.
  SeenCheck seen_check;
  // When set, each search keeps its account in `account`; otherwise the
  // search spends nothing on it.
  bool keep_account = false;
  StepAccount account;
  // Per ply: the end of the line a candidate just led to, and of the best
  // candidate so far (valid flags beside them).
  std::vector<std::pair<EvaluationFigures, bool>> candidate_end, best_end;
  // Checked runs only: each restore is compared with the whole state record
  // saved beside the ply's own (one per ply, by its slot), and the first
  // difference is kept here for the caller to report.
  bool check_restores = false;
  std::vector<StateRecord> check_records;
  std::string check_failure;
};

}  // namespace zarnith
