#include "ai/continuation.h"

#include <algorithm>
#include <random>

#include "engine/computer_turn.h"
#include "engine/headless_board.h"
#include "engine/scoring.h"
#include "engine/turn.h"
#include "engine/unseen.h"

namespace zarnith {

namespace {

// A board for games nobody watches: the log and the computer seats' activity
// would only grow, turn after turn, and nobody reads them.
class UnwatchedBoard : public HeadlessBoard {
 public:
  void append(std::string_view) override {}
  void message(std::string_view) override {}
  void add_ai_play(const Game&, CardId, bool) override {}
  void add_ai_buy(const Game&, CardId, bool) override {}
  void add_ai_defeat(const Game&, CardId, bool) override {}
};

// Hands every step due back to the continuation's own loop, which counts
// them.
class StepByStep : public ThinkingPlace {
 public:
  void think(Game&) override {}
};

void seat_everyone(Game& g, ComputerPlayer& player, ThinkingPlace& place) {
  g.human_seat = kNoSeat;
  g.thinking_place = &place;
  for (ComputerPlayer*& seat : g.computer_players) seat = &player;
}

ContinuationResult result_for(const Game& g, int seat) {
  const std::vector<int> totals = final_totals(g);
  const std::vector<int> winners = winning_seats(totals);
  ContinuationResult result;
  result.finished = g.action_mode == ActionMode::review;
  if (std::find(winners.begin(), winners.end(), seat) != winners.end()) {
    result.won = 1.0 / static_cast<double>(winners.size());
  }
  int best_other = 0;
  bool any_other = false;
  for (int other = 0; other < g.player_count; ++other) {
    if (other == seat) continue;
    const int total = totals[static_cast<std::size_t>(other)];
    best_other = any_other ? std::max(best_other, total) : total;
    any_other = true;
  }
  result.margin = totals[static_cast<std::size_t>(seat)] - best_other;
  return result;
}

}  // namespace

ContinuationResult play_continuation(const Game& start, const AiAction& first,
                                     std::uint64_t deal_seed, ComputerPlayer& player,
                                     std::uint64_t most_positions) {
  UnwatchedBoard board;
  const std::unique_ptr<Game> copy = clone_position(start, board);
  Game& g = *copy;
  const int seat = g.current_player;
  std::mt19937_64 deal(deal_seed);
  deal_unseen(g, seat, deal);
  g.rng.seed(deal());
  StepByStep place;
  seat_everyone(g, player, place);
  // Only what the continuation itself searches counts: the turn it goes on
  // with starts afresh here, and the continuation stops once it has searched
  // its share.
  begin_computer_turn_work(g);
  const std::uint64_t searched_before = player.positions_searched();
  const auto share_spent = [&] {
    return player.positions_searched() - searched_before >= most_positions;
  };

  perform_computer_action(g, first);
  for (int step = 0; step < kContinuationSteps && !share_spent(); ++step) {
    if (computer_may_act(g) && !computer_turn_out_of_steps(g)) {
      perform_computer_action(g, computer_choice(g));
    } else if (g.action_mode == ActionMode::waiting) {
      continue_clicked(g);
    } else {
      break;
    }
  }
  return result_for(g, seat);
}

}  // namespace zarnith
