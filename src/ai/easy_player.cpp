#include "ai/easy_player.h"

#include "ai/candidates.h"

namespace zarnith {

namespace {

// A forced use of a construct already used up would be asked for again and
// again; only a hand-made turn file can get there.
bool idle_use(const Game& g, int seat, const AiAction& a) {
  if (a.kind != ActionKind::use) return false;
  return g.construct_used[seat][static_cast<std::size_t>(a.index)] == kConstructUsed;
}

// Its hand first, then its constructs, then the offers: the order a newcomer
// follows. The first offer of the greatest worth is taken.
AiAction plain_choice(const Game& g, const CandidateList& list, PlainRule& rule) {
  rule = PlainRule::hand_first;
  for (ActionKind kind : {ActionKind::play, ActionKind::use}) {
    for (const AiAction& a : list) {
      if (a.kind == kind) return a;
    }
    rule = PlainRule::constructs_next;
  }
  rule = PlainRule::best_offer;
  const AiAction* best = nullptr;
  for (const AiAction& a : list) {
    if (a.kind != ActionKind::take) continue;
    if (best == nullptr || easy_offer_worth(g, a.index) > easy_offer_worth(g, best->index)) {
      best = &a;
    }
  }
  if (best != nullptr) return *best;
  rule = PlainRule::nothing_left;
  return AiAction{ActionKind::end, 0, 0};
}

}  // namespace

// Honor printed on a card and cards drawn go unnoticed, which is where this
// player falls behind.
int easy_offer_worth(const Game& g, int slot) {
  const Card& c = card(g.center_row[static_cast<std::size_t>(slot)]);
  if (c.is_monster()) return 100 * c.honor;
  return 100 * (c.runes + c.power) + c.cost;
}

AiAction EasyPlayer::choose_action(Game& g) {
  const int seat = g.current_player;
  if (keep_account_) {
    account_ = StepAccount{};
    account_.level = Level::easy;
  }
  AiAction chosen{};
  PlainRule rule = PlainRule::none;
  if (!forced_action(g, seat, chosen) || idle_use(g, seat, chosen)) {
    CandidateList list;
    center_candidates(g, seat, list);
    hand_candidates(g, seat, list);
    construct_candidates(g, seat, list);
    chosen = plain_choice(g, list, rule);
    if (keep_account_ && rule == PlainRule::best_offer) {
      for (const AiAction& a : list) {
        if (a.kind != ActionKind::take) continue;
        account_.candidates.push_back({a, 0.01 * easy_offer_worth(g, a.index)});
      }
    }
  }
  if (keep_account_) {
    account_.chosen = chosen;
    account_.rule = rule;
    if (rule == PlainRule::best_offer) account_.score = 0.01 * easy_offer_worth(g, chosen.index);
  }
  return chosen;
}

}  // namespace zarnith
