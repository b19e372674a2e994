#include "engine/clicks.h"

#include "engine/constructs.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/monsters.h"
#include "engine/offers.h"
#include "engine/play.h"
#include "engine/turn.h"

namespace zarnith {

namespace {

constexpr int kLastCenterRowSlot = 5;

bool has_human(const Game& g) { return g.human_seat != kNoSeat; }

Pile& human_pile(Game& g, PlayerPile& pile) { return pile[static_cast<std::size_t>(g.human_seat)]; }

bool in_pile(const Pile& p, int position) { return position >= 0 && position < p.size(); }

// Plays, purchases and construct uses are the person's only on his own turn.
bool human_acts(const Game& g) {
  return g.action_mode == ActionMode::action && g.current_player == g.human_seat;
}

bool stock_is_empty(const Game& g, int slot) {
  return (slot == kStockRuneweaverSlot && g.runeweaver_stock == 0) ||
         (slot == kStockGuardSlot && g.guard_stock == 0);
}

// Banishes a card of the person's hand or discard pile, logged the way a
// computer seat's banish is.
void banish_from(Game& g, Pile& pile, int position, std::string_view where) {
  const CardId c = pile[position];
  append(g, "  ", g.player_names[static_cast<std::size_t>(g.human_seat)], " banishes ",
         card(c).name, " from the ", where, ".");
  pile_append(g.banished, c);
  pile_remove_at(pile, position);
  refresh_lists(g);
}

// Takes a card for free; the reward of a monster taken may start a choice of
// its own, which then stays pending instead of the turn going on.
void take_free(Game& g, int slot) {
  g.action_mode = ActionMode::action;
  take_card(g, g.human_seat, slot, TakeMode::free);
  if (g.action_mode == ActionMode::action) resume_action(g);
}

void give_up_construct(Game& g, int position) {
  Pile& built = human_pile(g, g.constructs);
  const CardId k = built[position];
  append(g, g.player_names[g.human_seat], " puts ", card(k).name, " into their discard pile.");
  pile_append(human_pile(g, g.discard), k);
  remove_construct(g, g.human_seat, position);
  refresh_lists(g);
}

}  // namespace

void hand_clicked(Game& g, int position) {
  if (!has_human(g)) return;
  Pile& hand = human_pile(g, g.hand);
  if (!in_pile(hand, position)) return;
  const CardId c = hand[position];

  switch (g.action_mode) {
    case ActionMode::action:
      if (human_acts(g) && can_play(g, g.human_seat, c)) play_card(g, c, nullptr);
      break;
    case ActionMode::archive_keeper:
      discard_from_hand(g, g.human_seat, position);
      draw_cards(g, g.human_seat, 2);
      resume_action(g);
      break;
    case ActionMode::banish_hand:
    case ActionMode::banish_hand_or_discard:
      banish_from(g, hand, position, "hand");
      hide_viewer(g);
      resume_action(g);
      break;
    default:
      break;
  }
}

void center_clicked(Game& g, int slot) {
  if (!has_human(g) || slot < 0 || slot > kStockImpSlot) return;
  const CardId c = g.center_row[static_cast<std::size_t>(slot)];
  // An empty slot, or a stock that has run out, offers nothing in any mode.
  if (c == kNoCard || stock_is_empty(g, slot)) return;
  const Card& offered = card(c);

  switch (g.action_mode) {
    case ActionMode::action:
      if (human_acts(g)) buy_or_defeat(g, g.current_player, slot);
      break;
    case ActionMode::free_monster:
      if (offered.is_monster() && offered.power <= g.choice_limit) take_free(g, slot);
      break;
    case ActionMode::free_hero:
      if (offered.is_hero() && offered.cost <= g.choice_limit) {
        take_card(g, g.human_seat, slot, TakeMode::to_deck_top);
        resume_action(g);
      }
      break;
    case ActionMode::banish_center:
      // Herald of Ruin holds its place in the row, and the stock is never banished.
      if (slot <= kLastCenterRowSlot && c != cards::herald_of_ruin) {
        banish_from_center(g, g.human_seat, slot);
        resume_action(g);
      }
      break;
    case ActionMode::herald_of_ruin:
      if (slot <= kLastCenterRowSlot) take_free(g, slot);
      break;
    default:
      break;
  }
}

void construct_clicked(Game& g, int position) {
  if (!has_human(g)) return;
  if (!in_pile(human_pile(g, g.constructs), position)) return;

  switch (g.action_mode) {
    case ActionMode::action:
      if (human_acts(g)) use_construct(g, g.human_seat, position);
      break;
    case ActionMode::deep_kraken:
      give_up_construct(g, position);
      if (human_pile(g, g.constructs).size() <= 1) resume_action(g);
      break;
    case ActionMode::acid_spinner:
      give_up_construct(g, position);
      resume_action(g);
      break;
    default:
      break;
  }
}

void viewer_clicked(Game& g, int position) {
  if (!has_human(g)) return;
  // The picture's position is a position in the person's discard pile only
  // while the viewer shows that pile; on any other pile a click only looks.
  if (!g.board.viewer_shows(PileKind::discard, g.human_seat)) return;
  Pile& discard = human_pile(g, g.discard);
  if (!in_pile(discard, position)) return;

  switch (g.action_mode) {
    case ActionMode::flawed_horror:
      banish_from(g, discard, position, "discard");
      prompt_center_banish(g);
      hide_viewer(g);
      break;
    case ActionMode::banish_hand_or_discard:
      banish_from(g, discard, position, "discard");
      hide_viewer(g);
      resume_action(g);
      break;
    default:
      break;
  }
}

namespace {

// Cards autoplay plays on its own: those whose play asks nothing, and Brass
// Titan, whose Honor only counts the constructs in play, which autoplay has
// already put there.
bool plays_itself(CardId c) { return card(c).decisionless || c == cards::brass_titan; }

// Plays, from the last hand position down, every card `wanted` picks; true
// when one was played. Going down keeps the positions still to visit put: a
// play takes the first copy of the card, as good as this one, and cards drawn
// meanwhile land behind.
template <typename Wanted>
bool play_from_hand(Game& g, Wanted wanted) {
  bool played = false;
  for (int j = human_pile(g, g.hand).size() - 1; j >= 0 && human_acts(g); --j) {
    const Pile& hand = human_pile(g, g.hand);
    if (j >= hand.size()) continue;
    const CardId c = hand[j];
    if (!wanted(c)) continue;
    play_card(g, c, nullptr);
    played = true;
  }
  return played;
}

// Uses every construct in play that needs no decision and is not used yet.
bool use_constructs(Game& g) {
  bool used = false;
  const int seat = g.human_seat;
  for (int i = 0; i < human_pile(g, g.constructs).size() && human_acts(g); ++i) {
    const Pile& built = human_pile(g, g.constructs);
    const bool usable = g.construct_used[seat][static_cast<std::size_t>(i)] == 0;
    if (!usable || !card(built[i]).decisionless) continue;
    use_construct(g, seat, i);
    used = true;
  }
  return used;
}

}  // namespace

// Everything that asks nothing of the person: the constructs in hand go into
// play, every construct that needs no decision is used (those just played
// too), then every card that plays itself is played; and again, for what
// those drew, until nothing is left to do.
void autoplay(Game& g) {
  if (!has_human(g) || !human_acts(g)) return;
  // Each round plays or uses at least one card, and a turn has only so many.
  for (int round = 0; round < kPileCapacity && human_acts(g); ++round) {
    bool acted = play_from_hand(g, [](CardId c) { return card(c).is_construct(); });
    acted = use_constructs(g) || acted;
    acted = play_from_hand(g, plays_itself) || acted;
    if (!acted) break;
  }
}

}  // namespace zarnith
