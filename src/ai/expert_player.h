// Expert: looks past its own turn without ever seeing a hidden card. It
// thinks on a copy of the game in which everything its seat cannot see (its
// own deck's order, the other seats' hands and decks, the center deck's
// order) is first put in an order that tells nothing. Hard's search on that
// copy names the few actions worth trying; each is then played on to the
// game's end in many continuations, each dealing the unseen cards at random
// with Expert's own generator, the same deals for every action, and every
// seat played by Hard. The actions that do worst leave after each round, and
// Expert leaves the search's choice only for an action that wins clearly
// more often on the same deals. Its choice follows from the position its
// seat sees and its own seed: nothing else, not the machine and not how
// many threads help.
#pragma once

#include <memory>
#include <memory_resource>
#include <random>
#include <vector>

#include "ai/search.h"
#include "ai/step_account.h"
#include "engine/computer_player.h"

namespace zarnith {

// How much an Expert step weighs: fixed, so a step does the same work on
// any machine.
struct ExpertPlan {
  // How many of the search's best actions are played on.
  int candidates = 6;
  // Deals added in each round; after every round but the last the worse
  // half of the actions still in leave (the search's choice never does).
  std::vector<int> rounds{16, 16, 32};
  // How clearly an action must beat the search's choice on the same deals,
  // in standard errors of the difference, for Expert to take it instead.
  double clear_advantage = 1.5;
  // What a point of the final margin adds to a continuation's worth (a win
  // is 1), over at most kMarginCounted points either way: among equal
  // chances the wider margin.
  double margin_weight = 0.005;
  // How far each step of a continuation's player may search.
  SearchBound continuation_bound{200'000, 1'000'000};
  // How many positions a step may search in all, its continuations
  // included: once they are spent no more deals are played, and the step
  // chooses on those played. A rich position late in a long game would
  // otherwise keep a person waiting many seconds. Counted after every few
  // deals, so a position stops at the same deal on any machine and any
  // number of threads.
  std::uint64_t step_positions = 8'000'000;
  // Threads that play continuations at once; the choice never depends on it.
  int threads = 1;
  // Whose search names the actions, and who plays every seat in the
  // continuations: Normal's way of scoring a line, or Hard's.
  bool hard_namer = true;
  bool hard_continuations = true;
};

class ExpertPlayer : public ComputerPlayer {
 public:
  explicit ExpertPlayer(std::pmr::memory_resource* memory = std::pmr::get_default_resource(),
                        std::uint64_t seed = kDefaultSeed);
  ~ExpertPlayer() override;

  AiAction choose_action(Game& g) override;
  Level level() const override { return Level::expert; }
  std::uint64_t positions_searched() const override { return nodes_; }
  void keep_accounts(bool on) override { keep_account_ = on; }
  const StepAccount* last_account() const override { return keep_account_ ? &account_ : nullptr; }

  // How far the search that names the actions may search.
  void set_bound(const SearchBound& bound);
  void set_plan(const ExpertPlan& plan);
  const ExpertPlan& plan() const { return plan_; }

  static constexpr std::uint64_t kDefaultSeed = 0xe4be27;
  static constexpr int kMarginCounted = 20;
  // Continuations played between two looks at the positions spent: enough
  // to keep every thread busy, few enough to stop soon after.
  static constexpr int kPlaysBetweenCounts = 12;

 private:
  struct Trial;
  AiAction weigh(Game& seen, const AiAction& named, Game& real);
  // Plays the deals of a round a few at a time, until they are played or
  // the step's positions are spent; the number played.
  int play_round(const Game& seen, std::vector<Trial>& trials, const std::vector<int>& in,
                 int first_deal, int deals, Game& real);
  void play_deals(const Game& seen, std::vector<Trial>& trials, const std::vector<int>& in,
                  int first_deal, int deals, Game& real);
  bool positions_spent() const { return nodes_ - step_start_ >= plan_.step_positions; }
  void note_account(const std::vector<Trial>& trials, const AiAction& chosen);

  std::pmr::memory_resource* memory_;
  ExpertPlan plan_;
  SearchBound bound_;
  std::unique_ptr<SearchPlayer> namer_;
  // One continuation player per thread, made when first needed.
  std::vector<std::unique_ptr<SearchPlayer>> players_;
  std::uint64_t seed_;
  // Seeded afresh for every step from the seed and the position.
  std::mt19937_64 rng_;
  std::vector<std::uint64_t> deal_seeds_;
  std::uint64_t nodes_ = 0;
  std::uint64_t step_start_ = 0;
  bool keep_account_ = false;
  StepAccount account_;
};

}  // namespace zarnith
