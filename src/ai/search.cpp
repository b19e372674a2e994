#include "ai/search.h"

#include <array>
#include <charconv>
#include <string>
#include <tuple>

#include "ai/candidates.h"
#include "ai/evaluation.h"
#include "engine/computer_turn.h"
#include "engine/display.h"
#include "engine/turn.h"
#include "state/level_record.h"
#include "state/position_fingerprint.h"
#include "state/record.h"

namespace zarnith {

namespace {

// How often a search tells its progress to whoever watches: every 4,096 nodes.
constexpr std::uint64_t kProgressEvery = 4095;

// The candidate list of one search level. Deeper levels may grow the outer
// list, so callers index it afresh instead of keeping a reference.
CandidateList& fresh_level_list(Game& g, int depth) {
  auto& lists = g.search.candidates;
  const auto level = static_cast<std::size_t>(depth);
  if (lists.size() <= level) lists.resize(level + 1);
  lists[level].clear();
  return lists[level];
}

const AiAction& level_row(const Game& g, int depth, std::size_t i) {
  return g.search.candidates[static_cast<std::size_t>(depth)][i];
}

std::size_t level_size(const Game& g, int depth) {
  return g.search.candidates[static_cast<std::size_t>(depth)].size();
}

// A forced use of a construct already used up does nothing, so taking it for
// real would ask for the same action again and again without end. A used
// Hourglass of Echoes cannot stay in play in a real game; a hand-made turn
// file is the only way there.
bool forced_use_is_idle(const Game& g, int seat, const AiAction& action) {
  if (action.kind != ActionKind::use) return false;
  return g.construct_used[seat][static_cast<std::size_t>(action.index)] == 1;
}

// Below the top, the level above restores its own record as soon as this
// level returns, and nothing reads the state in between: a restore after the
// last row would be written over unseen. Only cards and used values beyond
// what the record holds, which nothing reads, may be left otherwise. The top
// level hands the real game back, a level entered outside a search has played
// for real, and a checked run checks every restore.
bool must_restore_last_row(const Game& g, int depth) {
  return depth <= 0 || !g.simulating || g.search.check_restores;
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
    values(copy.begin(), copy.n);
  }
  void constructs(const Pile& built, const std::int16_t* used) {
    for (int j = 0; j < built.n; ++j) {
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
    key.add_pairs(built.begin(), used, built.n, kPileCapacity);
  }
  void values(const std::int16_t* v, int count) { key.add(v, count); }
};

// A checked run's proof that putting a level back brings the state back
// exactly: the level saved its state record too, the state is saved again
// into the next slot, free once the level below is done, and the two records
// must agree value for value.
StateRecord& check_record(Game& g, int slot) {
  auto& records = g.search.check_records;
  if (records.size() <= static_cast<std::size_t>(slot)) records.resize(slot + 1u);
  return records[static_cast<std::size_t>(slot)];
}

void check_restore(Game& g, int slot) {
  if (!g.search.check_failure.empty()) return;
  save_state(g, check_record(g, slot + 1));
  const StateRecord& saved = check_record(g, slot);
  const StateRecord& again = check_record(g, slot + 1);
  std::string& failure = g.search.check_failure;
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

// The account of a search, kept only while somebody asks for it. Each level
// notes where the line of the row it just tried ends, and of its best row;
// the top level's best is the chosen line.
std::pair<EvaluationFigures, bool>& row_end(Game& g, int depth) {
  auto& ends = g.search.row_end;
  if (ends.size() <= static_cast<std::size_t>(depth))
    ends.resize(static_cast<std::size_t>(depth) + 1);
  return ends[static_cast<std::size_t>(depth)];
}

std::pair<EvaluationFigures, bool>& best_end(Game& g, int depth) {
  auto& ends = g.search.best_end;
  if (ends.size() <= static_cast<std::size_t>(depth))
    ends.resize(static_cast<std::size_t>(depth) + 1);
  return ends[static_cast<std::size_t>(depth)];
}

void note_row(Game& g, int depth, const AiAction& action, double score, bool best) {
  if (best) best_end(g, depth) = row_end(g, depth);
  if (depth == 0) g.search.account.candidates.push_back({action, score});
}

void close_account(Game& g, const AiAction& action, double score, std::uint64_t nodes) {
  StepAccount& account = g.search.account;
  // A forced action is taken as it stands: nothing was weighed.
  account.searched = !account.candidates.empty();
  account.nodes = nodes;
  account.chosen = action;
  account.score = score;
  if (account.searched) {
    std::tie(account.line_end, account.line_end_known) = best_end(g, 0);
  }
}

}  // namespace

AiAction SearchPlayer::choose_action(Game& g) { return search_action(g); }

void seat_computer_players(Game& g, ComputerPlayer& player) {
  for (ComputerPlayer*& seat : g.computer_players) seat = &player;
}

AiAction search_action(Game& g) {
  g.search.stopped = false;
  g.simulating = true;
  g.search.seen.clear();
  g.search.next_snapshot_slot = 1;
  // The other seats may have changed since the last search in ways no rule
  // of a search announces (their own turns): nothing saved before counts.
  other_seat_changes(g);
  const std::uint64_t nodes_before = g.search.nodes;
  if (g.search.keep_account) [[unlikely]]
    g.search.account = StepAccount{};
  AiAction action{};
  const double score = pick_action(g, g.current_player, action, 0);
  g.simulating = false;
  if (g.search.keep_account) [[unlikely]]
    close_account(g, action, score, g.search.nodes - nodes_before);
  return action;
}

double pick_action(Game& g, int seat, AiAction& action, int depth) {
  // Every line of one search is scored by one rule. Scored by the pool each
  // line ends with, a line that takes the pool down to 15 would count its
  // Honor alone while the others count everything they own: no computer seat
  // would ever take that Honor, and a game without a person would never end.
  if (depth == 0) g.search.pool_at_search_start = g.honor_pool;
  CandidateList& list = fresh_level_list(g, depth);
  const bool forced = forced_action(g, seat, action);
  // At the top nothing needs weighing: the caller performs it as it stands.
  if (forced && depth <= 0 && !forced_use_is_idle(g, seat, action)) return kNoLineYet;
  if (forced && depth > 0) {
    // Deeper down the forced action is the only way on; there is no end row,
    // so no line stops before its forced actions are done.
    list.push_back(action);
  } else {
    build_candidates(g, seat, list);
  }

  double best_score = kNoLineYet;
  std::size_t best_row = 0;
  const int slot = g.search.next_snapshot_slot;
  save_level(g, seat, slot);
  if (g.search.check_restores) [[unlikely]]
    save_state(g, check_record(g, slot));
  g.search.next_snapshot_slot = slot + 1;
  if (g.search.keep_account) [[unlikely]]
    best_end(g, depth).second = false;
  for (std::size_t i = 0; i < level_size(g, depth); ++i) {
    action = level_row(g, depth, i);
    if (!g.simulating && depth > 0) message(g, "bad depth in pick_action");
    const double score = perform_action(g, seat, action, depth);
    // Strictly greater: among equal scores the earliest row stands.
    const bool best = score > best_score;
    if (best) {
      best_score = score;
      best_row = i;
    }
    if (g.search.keep_account) [[unlikely]]
      note_row(g, depth, action, score, best);
    if (i + 1 == level_size(g, depth) && !must_restore_last_row(g, depth)) break;
    restore_level(g, slot);
    if (g.search.check_restores) [[unlikely]]
      check_restore(g, slot);
  }
  g.search.next_snapshot_slot = slot;
  action = level_row(g, depth, best_row);
  return best_score;
}

double perform_action(Game& g, int seat, AiAction action, int depth) {
  if (!g.simulating) {
    // Only a search level entered outside a search gets here, and it has
    // already said so: the action is carried out for real.
    perform_computer_action(g, action);
    start_turn(g);
    return 0;
  }
  if (g.search.stop.load(std::memory_order_relaxed)) [[unlikely]] {
    g.search.stopped = true;
    return kNoLineYet;
  }
  if ((++g.search.nodes & kProgressEvery) == 0) [[unlikely]]
    g.search.progress.store(g.search.nodes, std::memory_order_relaxed);
  carry_out(g, seat, action);
  if (g.action_mode == ActionMode::waiting) {
    if (g.search.line_score != nullptr) {
      // A level that scores lines its own way has no evaluation parts to show.
      if (g.search.keep_account) [[unlikely]]
        row_end(g, depth).second = false;
      return g.search.line_score(g, seat);
    }
    const Evaluation e =
        evaluate_position(g, seat, g.search.pool_at_search_start, g.search.evaluation);
    if (g.search.keep_account) [[unlikely]]
      row_end(g, depth) = {e.figures, true};
    return e.score;
  }
  // A position reached before in this step by another order of the same
  // actions has been searched already.
  if (state_seen(g, seat)) {
    if (g.search.keep_account) [[unlikely]]
      row_end(g, depth).second = false;
    return kSearchedBefore;
  }
  const double score = pick_action(g, seat, action, depth + 1);
  if (g.search.keep_account) [[unlikely]]
    row_end(g, depth) = best_end(g, depth + 1);
  return score;
}

bool state_seen(Game& g, int seat) {
  if (g.search.seen_check) [[unlikely]] {
    KeyPileSort sort;
    visit_position(g, seat, sort);
    return g.search.seen_check(position_key_text(g, seat));
  }
  KeyFingerprint visit;
  visit_position(g, seat, visit);
  return g.search.seen.check_and_insert(visit.key.finish());
}

std::string position_key_text(const Game& g, int seat) {
  KeyText visit;
  visit_position(g, seat, visit);
  return std::move(visit.key);
}

}  // namespace zarnith
