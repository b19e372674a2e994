// The computer players: before every single action a computer seat searches
// every way the rest of its turn can go, on the live game with display work
// and shuffling off, and performs the first action of the best line.
#pragma once

#include <memory_resource>
#include <string>

#include "ai/search_book.h"
#include "engine/computer_player.h"
#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

// Scores the search gives besides the evaluation's. A line must beat the
// start to be chosen; a position reached before in the same step by another
// order of the same actions has been searched already, and its second
// arrival scores below any real position so it is never preferred.
inline constexpr double kNoLineYet = -100;
inline constexpr double kSearchedBefore = -1;

// The computer player the game has always had: Normal. It keeps its search's
// bookkeeping, in the memory it is given; one player searches one game at a
// time.
class SearchPlayer : public ComputerPlayer {
 public:
  explicit SearchPlayer(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
      : book_(memory) {}

  AiAction choose_action(Game& g) override;
  Level level() const override { return Level::normal; }
  std::uint64_t positions_searched() const override { return book_.nodes; }
  void keep_accounts(bool on) override { book_.keep_account = on; }
  const StepAccount* last_account() const override;

  // How far each of its steps may search.
  void set_bound(const SearchBound& bound) { book_.bound = bound; }

  SearchBook& book() { return book_; }
  const SearchBook& book() const { return book_; }

 protected:
  SearchBook book_;
};

// Gives every seat of the game the same player.
void seat_computer_players(Game& g, ComputerPlayer& player);

// The action the current seat would take now, by search. Every pile and
// value the state record holds is left as it was; only the search's
// bookkeeping and, after a line through a random reward, the random
// generator show that a search ran.
AiAction search_action(Game& g, SearchBook& book);
// Writes the best action from here into `action` and returns its line's
// score: kNoLineYet when nothing scored higher, and at once (no score) for
// a forced action at the top.
double pick_action(Game& g, SearchBook& book, int seat, AiAction& action, int depth);
// Carries the action out on a trial line and returns the value of the line.
double perform_action(Game& g, SearchBook& book, int seat, AiAction action, int depth);
// True when the seat's position was reached before in this computer step;
// otherwise it is recorded.
bool state_seen(Game& g, SearchBook& book, int seat);
// The position key of a seat as text, its piles read in sorted order: what
// the seen table's fingerprints stand for.
std::string position_key_text(const Game& g, int seat);

}  // namespace zarnith
