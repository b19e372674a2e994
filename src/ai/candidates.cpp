#include "ai/candidates.h"

#include "engine/offers.h"
#include "engine/play.h"

namespace zarnith {

namespace {

AiAction candidate(ActionKind kind, int index, int option = 0) {
  return {kind, static_cast<std::int16_t>(index), static_cast<std::int16_t>(option)};
}

void force(AiAction& action, ActionKind kind, int index) {
  action.kind = kind;
  action.index = static_cast<std::int16_t>(index);
}

// Hourglass of Echoes is always worth turning once the pool runs low, used
// or not: its Honor is all that counts then.
bool hourglass_due(const Game& g, CardId construct) {
  return construct == cards::hourglass_of_echoes && (g.honor_pool < 10 || g.game_ending == 1);
}

bool stock_empty(const Game& g, int slot) {
  return (slot == kStockRuneweaverSlot && g.runeweaver_stock == 0) ||
         (slot == kStockGuardSlot && g.guard_stock == 0);
}

bool can_pay_for(const Game& g, CardId c) {
  const Card& info = card(c);
  return info.is_monster() ? g.turn_power >= info.power : can_afford(g, c);
}

}  // namespace

bool forced_action(Game& g, int seat, AiAction& action) {
  const Pile& hand = g.hand[seat];
  // A construct in hand always goes into play, before any hero.
  for (int i = 0; i < hand.size(); ++i) {
    if (card(hand[i]).is_construct()) {
      force(action, ActionKind::play, i);
      return true;
    }
  }
  for (int i = 0; i < hand.size(); ++i) {
    if (card(hand[i]).decisionless) {
      force(action, ActionKind::play, i);
      return true;
    }
  }
  const Pile& built = g.constructs[seat];
  const auto& used = g.construct_used[seat];
  for (int j = 0; j < built.size(); ++j) {
    const CardId c = built[j];
    if ((used[static_cast<std::size_t>(j)] == 0 && card(c).decisionless) || hourglass_due(g, c)) {
      force(action, ActionKind::use, j);
      return true;
    }
  }
  return false;
}

void center_candidates(Game& g, int, CandidateList& list) {
  for (int s = 0; s <= kStockImpSlot; ++s) {
    const CardId c = g.center_row[static_cast<std::size_t>(s)];
    // A slot left empty by an exhausted center deck offers nothing.
    if (c == kNoCard) continue;
    if (!can_pay_for(g, c) || stock_empty(g, s) || card(c).ai_excluded) continue;
    list.push_back(candidate(ActionKind::take, s));
  }
}

void hand_candidates(Game& g, int seat, CandidateList& list) {
  const Pile& hand = g.hand[seat];
  for (int i = 0; i < hand.size(); ++i) {
    if (can_play(g, seat, hand[i])) card_candidates(g, seat, i, list);
  }
}

int card_candidates(Game& g, int seat, int position, CandidateList& list) {
  const CardId c = g.hand[seat][position];
  if (c == cards::archive_keeper) return 0;
  if (c == cards::cogwright_acolyte) {
    // The one choice worth searching: 0 takes the Power, 1 the Rune.
    list.push_back(candidate(ActionKind::play, position, 0));
    list.push_back(candidate(ActionKind::play, position, 1));
    return 2;
  }
  list.push_back(candidate(ActionKind::play, position));
  return 1;
}

void construct_candidates(Game& g, int seat, CandidateList& list) {
  const Pile& built = g.constructs[seat];
  const auto& used = g.construct_used[seat];
  for (int j = 0; j < built.size(); ++j) {
    // 2 and 3 mark an Elderbark Rod used for one half only: still usable.
    if (used[static_cast<std::size_t>(j)] == 1) continue;
    if (built[j] == cards::elderbark_rod && g.turn_runes < 4) continue;
    list.push_back(candidate(ActionKind::use, j));
  }
}

}  // namespace zarnith
