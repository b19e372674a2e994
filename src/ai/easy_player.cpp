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

// How much an offer is worth to a plain eye: a monster the Honor it gives,
// any other card the Runes and Power printed on it, the dearer first among
// equals. Honor printed on a card and cards drawn go unnoticed, which is
// where this player falls behind.
int offer_worth(const Game& g, const AiAction& a) {
  const Card& c = card(g.center_row[static_cast<std::size_t>(a.index)]);
  if (c.is_monster()) return 100 * c.honor;
  return 100 * (c.runes + c.power) + c.cost;
}

// Its hand first, then its constructs, then the offers: the order a newcomer
// follows. The first offer of the greatest worth is taken.
AiAction plain_choice(const Game& g, const CandidateList& list) {
  for (ActionKind kind : {ActionKind::play, ActionKind::use}) {
    for (const AiAction& a : list) {
      if (a.kind == kind) return a;
    }
  }
  const AiAction* best = nullptr;
  for (const AiAction& a : list) {
    if (a.kind != ActionKind::take) continue;
    if (best == nullptr || offer_worth(g, a) > offer_worth(g, *best)) best = &a;
  }
  return best != nullptr ? *best : AiAction{ActionKind::end, 0, 0};
}

}  // namespace

AiAction EasyPlayer::choose_action(Game& g) {
  const int seat = g.current_player;
  AiAction forced{};
  if (forced_action(g, seat, forced) && !idle_use(g, seat, forced)) return forced;
  CandidateList list;
  center_candidates(g, seat, list);
  hand_candidates(g, seat, list);
  construct_candidates(g, seat, list);
  return plain_choice(g, list);
}

}  // namespace zarnith
