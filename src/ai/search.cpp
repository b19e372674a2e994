#include "ai/search.h"

#include <array>
#include <charconv>
#include <chrono>
#include <string>

#include "ai/candidates.h"
#include "ai/evaluation.h"
#include "engine/constructs.h"
#include "engine/display.h"
#include "engine/offers.h"
#include "engine/play.h"
#include "engine/turn.h"
#include "state/record.h"

namespace zarnith {

namespace {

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
bool forced_use_is_idle(const Game& g, int seat, const AiAction& record) {
  if (record.kind != kUseConstruct) return false;
  const auto row = static_cast<std::size_t>(seat);
  return g.construct_used[row][static_cast<std::size_t>(record.index)] == 1;
}

void build_candidates(Game& g, int seat, CandidateList& list) {
  center_candidates(g, seat, list);
  hand_candidates(g, seat, list);
  construct_candidates(g, seat, list);
  list.push_back({kEndActions, 0, 0});
}

// The values of a position's key, in order: the seat's hand, played and
// discard piles (sorted first, and left sorted), its constructs with their
// used values, the Runes, Power and extra turns, and the six center slots.
// The deck, Honor, stocks, center deck and other seats are not part of it:
// positions that differ only there count as one. They are handed over a run
// at a time.
template <typename Put>
void visit_position(Game& g, int seat, Put&& put) {
  const auto row = static_cast<std::size_t>(seat);
  for (Pile* pile : {&g.hand[row], &g.played[row], &g.discard[row]}) {
    pile_sort(*pile);
    put(pile->begin(), pile->n);
  }
  const Pile& built = g.constructs[row];
  std::array<std::int16_t, 2 * kPileCapacity> pairs;
  for (int j = 0; j < built.n; ++j) {
    pairs[static_cast<std::size_t>(2 * j)] = built[j];
    pairs[static_cast<std::size_t>(2 * j + 1)] = g.construct_used[row][static_cast<std::size_t>(j)];
  }
  put(pairs.data(), 2 * built.n);
  const std::array<std::int16_t, 3> counters{g.turn_runes, g.turn_power, g.extra_turns};
  put(counters.data(), 3);
  put(g.center_row.data(), 6);
}

// A checked run's proof that a restore brings the state back exactly: the
// state is saved again into the next slot, free once the level below is
// done, and the two records must agree value for value.
void check_restore(Game& g, int slot) {
  if (!g.search.check_failure.empty()) return;
  save_state(g, slot + 1);
  const Snapshot& saved = g.search.snapshots[static_cast<std::size_t>(slot)];
  const Snapshot& again = g.search.snapshots[static_cast<std::size_t>(slot + 1)];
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

}  // namespace

AiAction choose_action(Game& g) {
  g.simulating = 1;
  g.search.seen.clear();
  g.next_snapshot_slot = 1;
  AiAction record{};
  pick_action(g, g.current_player, record, 0);
  g.simulating = 0;
  return record;
}

void computer_step(Game& g) {
  if (!g.search.on_step) {
    perform_action(g, g.current_player, choose_action(g), 0);
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t nodes_before = g.search.nodes;
  const AiAction record = choose_action(g);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  g.search.on_step(took.count(), g.search.nodes - nodes_before);
  perform_action(g, g.current_player, record, 0);
}

double pick_action(Game& g, int seat, AiAction& record, int depth) {
  // Every line of one search is scored by one rule. Scored by the pool each
  // line ends with, a line that takes the pool down to 15 would count its
  // Honor alone while the others count everything they own: no computer seat
  // would ever take that Honor, and a game without a person would never end.
  if (depth == 0) g.search.pool_at_search_start = g.honor_pool;
  CandidateList& list = fresh_level_list(g, depth);
  const bool forced = forced_action(g, seat, record);
  // At the top nothing needs weighing: the caller performs it as it stands.
  if (forced && depth <= 0 && !forced_use_is_idle(g, seat, record)) return -100;
  if (forced && depth > 0) {
    // Deeper down the forced action is the only way on; there is no end row,
    // so no line stops before its forced actions are done.
    list.push_back(record);
  } else {
    build_candidates(g, seat, list);
  }

  double best_score = -100;
  std::size_t best_row = 0;
  const int slot = g.next_snapshot_slot;
  save_state(g, slot);
  g.next_snapshot_slot = slot + 1;
  for (std::size_t i = 0; i < level_size(g, depth); ++i) {
    record = level_row(g, depth, i);
    if (g.simulating == 0 && depth > 0) message(g, "bad depth in pick_action");
    const double score = perform_action(g, seat, record, depth);
    // Strictly greater: among equal scores the earliest row stands.
    if (score > best_score) {
      best_score = score;
      best_row = i;
    }
    restore_state(g, slot);
    if (g.search.check_restores) [[unlikely]]
      check_restore(g, slot);
  }
  g.next_snapshot_slot = slot;
  record = level_row(g, depth, best_row);
  return best_score;
}

double perform_action(Game& g, int seat, AiAction record, int depth) {
  const auto row = static_cast<std::size_t>(seat);
  if (g.simulating != 0) ++g.search.nodes;
  switch (record.kind) {
    case kPlayHandCard: {
      const Pile& hand = g.hand[row];
      const CardId c = record.index >= 0 && record.index < hand.n ? hand[record.index] : kNoCard;
      add_ai_play(g, c, 0);
      if (c != kNoCard) play_card(g, c, &record);
      break;
    }
    case kTakeOffer:
      buy_or_defeat(g, seat, record.index);
      break;
    case kUseConstruct: {
      const Pile& built = g.constructs[row];
      const CardId c = record.index >= 0 && record.index < built.n ? built[record.index] : kNoCard;
      add_ai_play(g, c, 1);
      if (c != kNoCard) use_construct(g, seat, record.index);
      break;
    }
    case kEndActions:
      g.action_mode = ActionMode::waiting;
      break;
    default:
      break;
  }

  if (g.simulating == 0) {
    if (g.search.after_real_action) g.search.after_real_action(g);
    if (record.kind == kEndActions) show_continue(g);
    start_turn(g);
    return 0;
  }
  if (g.action_mode == ActionMode::waiting) {
    return evaluate_position(g, seat, g.search.pool_at_search_start);
  }
  // A position reached before in this step by another order of the same
  // actions has been searched already.
  if (state_seen(g, seat)) return -1;
  return pick_action(g, seat, record, depth + 1);
}

bool state_seen(Game& g, int seat) {
  if (g.search.seen_check) return g.search.seen_check(state_signature(g, seat));
  FingerprintBuilder key;
  visit_position(g, seat,
                 [&key](const std::int16_t* values, int count) { key.add(values, count); });
  return g.search.seen.check_and_insert(key.finish());
}

const std::string& state_signature(Game& g, int seat) {
  std::string& key = g.search.key;
  key.clear();
  visit_position(g, seat, [&key](const std::int16_t* values, int count) {
    for (int i = 0; i < count; ++i) {
      char text[8];
      const auto written = std::to_chars(text, text + sizeof text, values[i]);
      key.append(text, written.ptr);
      key += '|';
    }
  });
  return key;
}

}  // namespace zarnith
