#include "ai/expert_player.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>

#include "ai/continuation.h"
#include "ai/hard_player.h"
#include "engine/computer_turn.h"
#include "engine/headless_board.h"
#include "engine/unseen.h"
#include "state/record.h"

namespace zarnith {

// One action Expert plays on, and how each deal went for it.
struct ExpertPlayer::Trial {
  AiAction action;
  std::vector<double> worth;  // per deal: a win's share plus the margin's bonus
  std::vector<double> won;    // per deal: the win's share alone
  int played = 0;
};

namespace {

// The search's actions worth playing on, best first: the search's own choice
// heads the list. An action whose line met a position another order had
// reached was not scored on its own, and is left out.
template <typename Trial>
std::vector<Trial> trials_from(const StepAccount& named, int count, int deals) {
  std::vector<StepAccount::Candidate> ranked;
  for (const StepAccount::Candidate& c : named.candidates) {
    if (c.score > kSearchedBefore && !(c.action == named.chosen)) ranked.push_back(c);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.score > b.score; });
  std::vector<Trial> trials(1);
  trials[0].action = named.chosen;
  for (const StepAccount::Candidate& c : ranked) {
    if (static_cast<int>(trials.size()) >= count) break;
    trials.push_back(Trial{c.action, {}, {}, 0});
  }
  for (Trial& t : trials) {
    t.worth.assign(static_cast<std::size_t>(deals), 0.0);
    t.won.assign(static_cast<std::size_t>(deals), 0.0);
  }
  return trials;
}

double mean_worth(const std::vector<double>& worth, int deals) {
  return std::accumulate(worth.begin(), worth.begin() + deals, 0.0) / deals;
}

// How clearly `challenger` beats `named` on the same deals, in standard
// errors of the difference; a difference that never varies is as clear as
// it is.
double advantage(const std::vector<double>& challenger, const std::vector<double>& named,
                 int deals) {
  double sum = 0, squares = 0;
  for (int d = 0; d < deals; ++d) {
    const double diff =
        challenger[static_cast<std::size_t>(d)] - named[static_cast<std::size_t>(d)];
    sum += diff;
    squares += diff * diff;
  }
  const double mean = sum / deals;
  const double variance = std::max(0.0, squares / deals - mean * mean) / std::max(1, deals - 1);
  if (variance <= 0) return mean > 0 ? INFINITY : (mean < 0 ? -INFINITY : 0);
  return mean / std::sqrt(variance);
}

// The seed of one step: Expert's own seed mixed with everything its seat
// sees (the copy, once what it cannot see is sorted). The same position gets
// the same deals whatever came before it: a game played straight through,
// resumed after a restart or replayed from its record.
std::uint64_t step_seed(const Game& seen, std::uint64_t seed) {
  StateRecord record;
  save_state(seen, record);
  std::uint64_t h = seed ^ 0x9e3779b97f4a7c15ull;
  const auto mix = [&h](std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
  };
  for (int i = 0; i < record.length; ++i) {
    mix(static_cast<std::uint16_t>(record.values[static_cast<std::size_t>(i)]));
  }
  mix(static_cast<std::uint64_t>(record.mode));
  return h ^ (h >> 33);
}

std::unique_ptr<SearchPlayer> make_searcher(bool hard, std::pmr::memory_resource* memory) {
  if (hard) return std::make_unique<HardPlayer>(memory);
  return std::make_unique<SearchPlayer>(memory);
}

}  // namespace

ExpertPlayer::ExpertPlayer(std::pmr::memory_resource* memory, std::uint64_t seed)
    : memory_(memory), seed_(seed) {
  set_plan(plan_);
}

ExpertPlayer::~ExpertPlayer() = default;

void ExpertPlayer::set_bound(const SearchBound& bound) {
  bound_ = bound;
  namer_->set_bound(bound);
}

void ExpertPlayer::set_plan(const ExpertPlan& plan) {
  plan_ = plan;
  namer_ = make_searcher(plan_.hard_namer, memory_);
  namer_->set_bound(bound_);
  players_.clear();
}

AiAction ExpertPlayer::choose_action(Game& g) {
  // The copy is searched, never shown: its board is never drawn.
  HeadlessBoard board;
  const std::unique_ptr<Game> copy = clone_position(g, board);
  Game& seen = *copy;
  hide_unseen_order(seen, seen.current_player);
  rng_.seed(step_seed(seen, seed_));
  seen.rng.seed(rng_());
  namer_->keep_accounts(true);
  step_start_ = nodes_;
  const std::uint64_t before = namer_->positions_searched();
  const AiAction named = namer_->choose_action(seen);
  nodes_ += namer_->positions_searched() - before;
  g.thinking_progress.store(nodes_ - step_start_, std::memory_order_relaxed);
  // A turn that has searched nearly all it may takes the search's choice:
  // no game's turn comes near that, only a turn file made by hand.
  if (step_positions_left(g) < plan_.step_positions) {
    account_ = namer_->book().account;
    account_.level = Level::expert;
    return named;
  }
  return weigh(seen, named, g);
}

AiAction ExpertPlayer::weigh(Game& seen, const AiAction& named, Game& real) {
  const StepAccount& named_account = namer_->book().account;
  const int deals = std::accumulate(plan_.rounds.begin(), plan_.rounds.end(), 0);
  std::vector<Trial> trials = trials_from<Trial>(named_account, plan_.candidates, deals);
  if (!named_account.searched || trials.size() < 2 || deals < 2) {
    account_ = named_account;
    account_.level = Level::expert;
    return named;
  }
  deal_seeds_.resize(static_cast<std::size_t>(deals));
  for (std::uint64_t& seed : deal_seeds_) seed = rng_();

  std::vector<int> in(trials.size());
  std::iota(in.begin(), in.end(), 0);
  int dealt = 0;
  for (std::size_t round = 0; round < plan_.rounds.size(); ++round) {
    dealt += play_round(seen, trials, in, dealt, plan_.rounds[round], real);
    if (real.stop_thinking.load(std::memory_order_relaxed)) return named;
    if (positions_spent() || round + 1 == plan_.rounds.size()) break;
    // The worse half leave; the search's choice stays to be beaten.
    std::stable_sort(in.begin(), in.end(), [&](int a, int b) {
      return mean_worth(trials[a].worth, dealt) > mean_worth(trials[b].worth, dealt);
    });
    in.resize((in.size() + 1) / 2);
    if (std::find(in.begin(), in.end(), 0) == in.end()) in.back() = 0;
  }

  // Too few deals tell nothing: the search's choice stands until every
  // action still in has had the first round's.
  int chosen = 0;
  double best = -INFINITY;
  for (int i : in) {
    if (i == 0 || dealt < plan_.rounds.front()) continue;
    const double mean = mean_worth(trials[i].worth, dealt);
    if (mean > best && advantage(trials[i].worth, trials[0].worth, dealt) > plan_.clear_advantage) {
      best = mean;
      chosen = i;
    }
  }
  if (keep_account_) note_account(trials, trials[static_cast<std::size_t>(chosen)].action);
  return trials[static_cast<std::size_t>(chosen)].action;
}

int ExpertPlayer::play_round(const Game& seen, std::vector<Trial>& trials,
                             const std::vector<int>& in, int first_deal, int deals, Game& real) {
  // The first deals are played whatever the search that named the actions
  // spent, so every action has continuations to show.
  int played = 0;
  while (played < deals && (first_deal + played == 0 || !positions_spent())) {
    const int fill =
        (kPlaysBetweenCounts + static_cast<int>(in.size()) - 1) / static_cast<int>(in.size());
    const int now = std::min(std::max(2, fill), deals - played);
    play_deals(seen, trials, in, first_deal + played, now, real);
    played += now;
    if (real.stop_thinking.load(std::memory_order_relaxed)) break;
  }
  return played;
}

void ExpertPlayer::play_deals(const Game& seen, std::vector<Trial>& trials,
                              const std::vector<int>& in, int first_deal, int deals, Game& real) {
  const int threads = std::max(1, plan_.threads);
  while (static_cast<int>(players_.size()) < threads) {
    players_.push_back(make_searcher(
        plan_.hard_continuations, players_.empty() ? memory_ : std::pmr::get_default_resource()));
    players_.back()->set_bound(plan_.continuation_bound);
  }
  const int tasks = static_cast<int>(in.size()) * deals;
  std::atomic<int> next{0};
  // The positions of the step so far, for whoever shows the thinking.
  std::atomic<std::uint64_t> searched{nodes_ - step_start_};
  const auto work = [&](SearchPlayer& player) {
    std::uint64_t counted = player.positions_searched();
    for (int task = next++; task < tasks; task = next++) {
      if (real.stop_thinking.load(std::memory_order_relaxed)) return;
      Trial& trial = trials[static_cast<std::size_t>(in[static_cast<std::size_t>(task / deals)])];
      const auto deal = static_cast<std::size_t>(first_deal + task % deals);
      // No continuation of a game's step comes near a whole step's
      // positions; one from a hand-made position with thousands of actions
      // in its turn would otherwise play for minutes.
      const ContinuationResult r =
          play_continuation(seen, trial.action, deal_seeds_[deal], player, plan_.step_positions);
      const int margin = std::clamp(r.margin, -kMarginCounted, kMarginCounted);
      trial.won[deal] = r.won;
      trial.worth[deal] = r.won + plan_.margin_weight * margin;
      const std::uint64_t now = player.positions_searched();
      real.thinking_progress.store(searched += now - counted, std::memory_order_relaxed);
      counted = now;
    }
  };
  std::vector<std::uint64_t> before;
  for (const auto& player : players_) before.push_back(player->positions_searched());
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work, std::ref(*players_[t]));
  work(*players_[0]);
  for (std::thread& helper : helpers) helper.join();
  for (std::size_t t = 0; t < players_.size(); ++t) {
    nodes_ += players_[t]->positions_searched() - before[t];
  }
  // The threads' last words may have crossed: the whole count stands last.
  real.thinking_progress.store(nodes_ - step_start_, std::memory_order_relaxed);
  for (int i : in) trials[static_cast<std::size_t>(i)].played += deals;
}

void ExpertPlayer::note_account(const std::vector<Trial>& trials, const AiAction& chosen) {
  account_ = StepAccount{};
  account_.level = Level::expert;
  account_.searched = true;
  account_.chosen = chosen;
  account_.nodes = nodes_ - step_start_;
  for (const Trial& t : trials) {
    const double won = std::accumulate(t.won.begin(), t.won.begin() + t.played, 0.0);
    StepAccount::Candidate c{t.action, t.played > 0 ? 100 * won / t.played : 0};
    c.continuations = t.played;
    c.won = won;
    account_.candidates.push_back(c);
    if (t.action == chosen) account_.score = c.score;
  }
}

}  // namespace zarnith
