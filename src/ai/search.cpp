#include "ai/search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <tuple>

#include "ai/candidates.h"
#include "ai/evaluation.h"
#include "ai/ply_record.h"
#include "ai/position_fingerprint.h"
#include "engine/computer_turn.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/turn.h"
#include "state/record.h"

namespace zarnith {

namespace {

// How often a search tells its progress to whoever watches: every 4,096 nodes.
constexpr std::uint64_t kProgressEvery = 4095;

// The candidate list of one ply. Deeper plies may grow the outer list, so
// callers index it afresh instead of keeping a reference.
CandidateList& fresh_ply_list(SearchBook& b, int depth) {
  auto& lists = b.candidates;
  const auto ply = static_cast<std::size_t>(depth);
  if (lists.size() <= ply) lists.resize(ply + 1);
  lists[ply].clear();
  return lists[ply];
}

const AiAction& ply_candidate(const SearchBook& b, int depth, std::size_t i) {
  return b.candidates[static_cast<std::size_t>(depth)][i];
}

std::size_t ply_size(const SearchBook& b, int depth) {
  return b.candidates[static_cast<std::size_t>(depth)].size();
}

// A forced use of a construct already used up does nothing, so taking it for
// real would ask for the same action again and again without end. A used
// Hourglass of Echoes cannot stay in play in a real game; a hand-made turn
// file is the only way there.
bool forced_use_is_idle(const Game& g, int seat, const AiAction& action) {
  if (action.kind != ActionKind::use) return false;
  return g.construct_used[seat][static_cast<std::size_t>(action.index)] == 1;
}

// Below the top, the ply above restores its own record as soon as this ply
// returns, and nothing reads the state in between: a restore after the last
// candidate would be written over unseen. Only cards and used values beyond
// what the record holds, which nothing reads, may be left otherwise. The top
// ply hands the real game back, a ply entered outside a search has played
// for real, and a checked run checks every restore.
bool must_restore_last_candidate(const Game& g, const SearchBook& b, int depth) {
  return depth <= 0 || !g.simulating || b.check_restores;
}

void build_candidates(Game& g, int seat, CandidateList& list) {
  center_candidates(g, seat, list);
  hand_candidates(g, seat, list);
  construct_candidates(g, seat, list);
  list.push_back({ActionKind::end, 0, 0});
}

// The values of a position's key, in order: the seat's hand, played and
// discard piles (sorted), its constructs with their used values, the Runes,
// Power and extra turns, and the six center slots. The deck, Honor, stocks,
// center deck and other seats are not part of it: positions that differ only
// there count as one. The visitor is handed the three piles, which it reads
// in sorted order, the constructs with their used values, and the rest as
// values.
template <typename GameT, typename Visitor>
void visit_position(GameT& g, int seat, Visitor& visit) {
  visit.pile(g.hand[seat]);
  visit.pile(g.played[seat]);
  visit.pile(g.discard[seat]);
  visit.constructs(g.constructs[seat], g.construct_used[seat].data());
  const std::array<std::int16_t, 9> rest{g.turn_runes,    g.turn_power,    g.extra_turns,
                                         g.center_row[0], g.center_row[1], g.center_row[2],
                                         g.center_row[3], g.center_row[4], g.center_row[5]};
  visit.values(rest.data(), 9);
}

// The key as text: each value and a bar. The piles are read from sorted
// copies, so the game is left as it is.
struct KeyText {
  std::string key;

  void pile(const Pile& p) {
    Pile copy = p;
    pile_sort(copy);
    values(copy.begin(), copy.size());
  }
  void constructs(const Pile& built, const std::int16_t* used) {
    for (int j = 0; j < built.size(); ++j) {
      const std::int16_t pair[] = {built[j], used[j]};
      values(pair, 2);
    }
  }
  void values(const std::int16_t* v, int count) {
    for (int i = 0; i < count; ++i) {
      char text[8];
      const auto written = std::to_chars(text, text + sizeof text, v[i]);
      key.append(text, written.ptr);
      key += '|';
    }
  }
};

// The search sorts the key's piles where they lie: the game it searches on
// keeps them in that order from then on, as the fingerprint leaves them.
struct KeyPileSort {
  void pile(Pile& p) { pile_sort(p); }
  void constructs(const Pile&, const std::int16_t*) {}
  void values(const std::int16_t*, int) {}
};

// The key's fingerprint: the numbers gathered as the text has them.
struct KeyFingerprint {
  FingerprintBuilder key;

  void pile(Pile& p) {
    pile_sort(p);
    key.add(p);
  }
  void constructs(const Pile& built, const std::int16_t* used) {
    key.add_pairs(built.begin(), used, built.size(), kPileCapacity);
  }
  void values(const std::int16_t* v, int count) { key.add(v, count); }
};

// A checked run's proof that putting a ply back brings the state back
// exactly: the ply saved its state record too, the state is saved again
// into the next slot, free once the ply below is done, and the two records
// must agree value for value.
StateRecord& check_record(SearchBook& b, int slot) {
  auto& records = b.check_records;
  if (records.size() <= static_cast<std::size_t>(slot)) records.resize(slot + 1u);
  return records[static_cast<std::size_t>(slot)];
}

void check_restore(const Game& g, SearchBook& b, int slot) {
  if (!b.check_failure.empty()) return;
  save_state(g, check_record(b, slot + 1));
  const StateRecord& saved = check_record(b, slot);
  const StateRecord& again = check_record(b, slot + 1);
  std::string& failure = b.check_failure;
  if (again.length != saved.length) {
    failure = "restore of slot " + std::to_string(slot) + " gave a record of " +
              std::to_string(again.length) + " values, not " + std::to_string(saved.length);
  } else if (again.mode != saved.mode) {
    failure = "restore of slot " + std::to_string(slot) + " gave mode " +
              std::string(mode_name(again.mode)) + ", not " + std::string(mode_name(saved.mode));
  } else {
    for (int i = 0; i < saved.length; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (again.values[at] == saved.values[at]) continue;
      failure = "restore of slot " + std::to_string(slot) + " differs at value " +
                std::to_string(i) + ": " + std::to_string(again.values[at]) + ", not " +
                std::to_string(saved.values[at]);
      break;
    }
  }
}

// The account of a search, kept only while somebody asks for it. Each ply
// notes where the line of the candidate it just tried ends, and of its best
// candidate; the top ply's best is the chosen line.
std::pair<EvaluationFigures, bool>& candidate_end(SearchBook& b, int depth) {
  auto& ends = b.candidate_end;
  if (ends.size() <= static_cast<std::size_t>(depth))
    ends.resize(static_cast<std::size_t>(depth) + 1);
  return ends[static_cast<std::size_t>(depth)];
}

std::pair<EvaluationFigures, bool>& best_end(SearchBook& b, int depth) {
  auto& ends = b.best_end;
  if (ends.size() <= static_cast<std::size_t>(depth))
    ends.resize(static_cast<std::size_t>(depth) + 1);
  return ends[static_cast<std::size_t>(depth)];
}

void note_candidate(SearchBook& b, int depth, const AiAction& action, double score, bool best) {
  if (best) best_end(b, depth) = candidate_end(b, depth);
  if (depth == 0) b.account.candidates.push_back({action, score});
}

void close_account(SearchBook& b, const AiAction& action, double score, std::uint64_t nodes) {
  StepAccount& account = b.account;
  // A forced action is taken as it stands: nothing was weighed.
  account.searched = !account.candidates.empty();
  account.level = b.level;
  account.nodes = nodes;
  account.chosen = action;
  account.score = score;
  account.bound_reached = b.bound_reached;
  if (account.searched) {
    std::tie(account.line_end, account.line_end_known) = best_end(b, 0);
  }
}

}  // namespace

AiAction SearchPlayer::choose_action(Game& g) { return search_action(g, book_); }

const StepAccount* SearchPlayer::last_account() const {
  return book_.keep_account ? &book_.account : nullptr;
}

void seat_computer_players(Game& g, ComputerPlayer& player) {
  for (ComputerPlayer*& seat : g.computer_players) seat = &player;
}

AiAction search_action(Game& g, SearchBook& b) {
  b.stopped = false;
  g.simulating = true;
  b.seen.clear();
  b.next_ply = 1;
  // The other seats may have changed since the last search in ways no rule
  // of a search announces (their own turns): nothing saved before counts.
  other_seat_changes(g);
  b.nodes_before_step = b.nodes;
  b.bound_reached = false;
  // A step may also search no more than its turn has left: a turn of
  // thousands of rich steps must end too. The exact search, asked for by
  // lifting the bound, is exact for the whole turn.
  const std::uint64_t visited = b.bound.visited == UINT64_MAX
                                    ? UINT64_MAX
                                    : std::min(b.bound.visited, step_positions_left(g));
  b.node_limit = visited > UINT64_MAX - b.nodes ? UINT64_MAX : b.nodes + visited;
  if (b.keep_account) [[unlikely]]
    b.account = StepAccount{};
  AiAction action{};
  const double score = pick_action(g, b, g.current_player, action, 0);
  g.simulating = false;
  if (b.keep_account) [[unlikely]]
    close_account(b, action, score, b.nodes - b.nodes_before_step);
  return action;
}

double pick_action(Game& g, SearchBook& b, int seat, AiAction& action, int depth) {
  // Every line of one search is scored by one rule. Scored by the pool each
  // line ends with, a line that takes the pool down to 15 would count its
  // Honor alone while the others count everything they own: no computer seat
  // would ever take that Honor, and a game without a person would never end.
  if (depth == 0) b.pool_at_search_start = g.honor_pool;
  CandidateList& list = fresh_ply_list(b, depth);
  const bool forced = forced_action(g, seat, action);
  // At the top nothing needs weighing: the caller performs it as it stands.
  if (forced && depth <= 0 && !forced_use_is_idle(g, seat, action)) return kNoLineYet;
  if (forced && depth > 0) {
    // Deeper down the forced action is the only way on; there is no end candidate,
    // so no line stops before its forced actions are done.
    list.push_back(action);
  } else {
    build_candidates(g, seat, list);
  }

  double best_score = kNoLineYet;
  std::size_t best_candidate = 0;
  const int slot = b.next_ply;
  save_ply(g, b, seat, slot);
  if (b.check_restores) [[unlikely]]
    save_state(g, check_record(b, slot));
  b.next_ply = slot + 1;
  if (b.keep_account) [[unlikely]]
    best_end(b, depth).second = false;
  for (std::size_t i = 0; i < ply_size(b, depth); ++i) {
    action = ply_candidate(b, depth, i);
    if (!g.simulating && depth > 0) report_fault(g, Fault::bad_depth);
    const double score = perform_action(g, b, seat, action, depth);
    // Strictly greater: among equal scores the earliest candidate stands.
    const bool best = score > best_score;
    if (best) {
      best_score = score;
      best_candidate = i;
    }
    if (b.keep_account) [[unlikely]]
      note_candidate(b, depth, action, score, best);
    if (i + 1 == ply_size(b, depth) && !must_restore_last_candidate(g, b, depth)) break;
    restore_ply(g, b, slot);
    if (b.check_restores) [[unlikely]]
      check_restore(g, b, slot);
  }
  b.next_ply = slot;
  action = ply_candidate(b, depth, best_candidate);
  return best_score;
}

double perform_action(Game& g, SearchBook& b, int seat, AiAction action, int depth) {
  if (!g.simulating) {
    // Only a ply entered outside a search gets here, and it has
    // already said so: the action is carried out for real.
    perform_computer_action(g, action);
    start_turn(g);
    return 0;
  }
  if (g.stop_thinking.load(std::memory_order_relaxed)) [[unlikely]] {
    b.stopped = true;
    return kNoLineYet;
  }
  // Past its bound the step looks no further: every ply unwinds as a stop
  // does, and the top takes the best line found so far.
  if (b.nodes >= b.node_limit) [[unlikely]] {
    b.bound_reached = true;
    return kNoLineYet;
  }
  if ((++b.nodes & kProgressEvery) == 0) [[unlikely]]
    g.thinking_progress.store(b.nodes - b.nodes_before_step, std::memory_order_relaxed);
  carry_out(g, seat, action);
  if (g.action_mode == ActionMode::waiting) {
    if (b.line_score != nullptr) {
      // A level that scores lines its own way shows the parts of its own
      // score, if it tells them.
      if (b.keep_account) [[unlikely]] {
        candidate_end(b, depth).second = b.line_parts != nullptr;
        if (b.line_parts != nullptr) candidate_end(b, depth).first = b.line_parts(g, seat, b);
      }
      return b.line_score(g, seat, b);
    }
    const Evaluation e = evaluate_position(g, seat, b.pool_at_search_start, b.evaluation);
    if (b.keep_account) [[unlikely]]
      candidate_end(b, depth) = {e.figures, true};
    return e.score;
  }
  // A position reached before in this step by another order of the same
  // actions has been searched already.
  if (state_seen(g, b, seat)) {
    if (b.keep_account) [[unlikely]]
      candidate_end(b, depth).second = false;
    return kSearchedBefore;
  }
  const double score = pick_action(g, b, seat, action, depth + 1);
  if (b.keep_account) [[unlikely]]
    candidate_end(b, depth) = best_end(b, depth + 1);
  return score;
}

bool state_seen(Game& g, SearchBook& b, int seat) {
  if (b.seen_check) [[unlikely]] {
    KeyPileSort sort;
    visit_position(g, seat, sort);
    return b.seen_check(position_key_text(g, seat));
  }
  KeyFingerprint visit;
  visit_position(g, seat, visit);
  if (b.seen.check_and_insert(visit.key.finish())) return true;
  if (b.seen.size() >= b.bound.kept) [[unlikely]]
    b.node_limit = 0;
  return false;
}

std::string position_key_text(const Game& g, int seat) {
  KeyText visit;
  visit_position(g, seat, visit);
  return std::move(visit.key);
}

}  // namespace zarnith
