#include "engine/clicks.h"

#include "engine/apply_action.h"
#include "engine/board.h"
#include "engine/constructs.h"
#include "engine/legal_actions.h"
#include "engine/play.h"

namespace zarnith {

namespace {

using T = ActionType;
using M = ActionMode;

bool has_human(const Game& g) { return g.human_seat != kNoSeat; }

Pile& human_pile(Game& g, PlayerPile& pile) { return pile[static_cast<std::size_t>(g.human_seat)]; }

// Plays, purchases and construct uses are the person's only on his own turn.
bool human_acts(const Game& g) {
  return g.action_mode == ActionMode::action && g.current_player == g.human_seat;
}

std::optional<T> type_for(M m, ClickZone zone) {
  switch (zone) {
    case ClickZone::hand:
      if (m == M::action) return T::play;
      if (m == M::archive_keeper) return T::archive_discard;
      if (m == M::banish_hand || m == M::banish_hand_or_discard) return T::banish_hand;
      break;
    case ClickZone::center:
      if (m == M::action) return T::take;
      if (m == M::free_monster) return T::free_defeat;
      if (m == M::free_hero) return T::free_acquire;
      if (m == M::banish_center) return T::banish_center;
      if (m == M::herald_of_ruin) return T::herald_take;
      break;
    case ClickZone::played:
      if (m == M::mirror_dancer) return T::copy;
      break;
    case ClickZone::constructs:
      if (m == M::action) return T::use;
      if (m == M::deep_kraken || m == M::acid_spinner) return T::give_up;
      break;
    case ClickZone::discard:
      if (m == M::flawed_horror || m == M::banish_hand_or_discard) return T::banish_discard;
      break;
  }
  return std::nullopt;
}

void act(Game& g, ClickZone zone, int position) {
  if (const std::optional<Action> a = clicked_action(g, zone, position)) apply_action(g, *a);
}

// The action, when the seat it is for may take it now.
std::optional<Action> if_legal(const Game& g, std::optional<Action> a, int seat) {
  if (!a || acting_seat(g) != seat || !why_not(g, *a).empty()) return std::nullopt;
  return a;
}

}  // namespace

std::optional<Action> action_for_click(const Game& g, ClickZone zone, int position) {
  const std::optional<T> t = type_for(g.action_mode, zone);
  if (!t) return std::nullopt;
  return Action{*t, static_cast<std::int16_t>(position), 0};
}

// A click acts only while the game waits for the person.
std::optional<Action> clicked_action(const Game& g, ClickZone zone, int position) {
  if (!has_human(g)) return std::nullopt;
  return if_legal(g, action_for_click(g, zone, position), g.human_seat);
}

std::optional<Action> done_action(const Game& g) {
  if (!has_human(g)) return std::nullopt;
  const T t = g.action_mode == M::action ? T::end_turn : T::decline;
  return if_legal(g, Action{t, 0, 0}, g.human_seat);
}

std::optional<Action> continue_action(const Game& g) {
  if (g.action_mode != M::waiting) return std::nullopt;
  return if_legal(g, Action{T::go_on, 0, 0}, acting_seat(g));
}

void hand_clicked(Game& g, int position) { act(g, ClickZone::hand, position); }

void center_clicked(Game& g, int slot) { act(g, ClickZone::center, slot); }

void played_clicked(Game& g, int position) { act(g, ClickZone::played, position); }

void construct_clicked(Game& g, int position) { act(g, ClickZone::constructs, position); }

void viewer_clicked(Game& g, int position) {
  // The picture's position is a position in the person's discard pile only
  // while the viewer shows that pile; on any other pile a click only looks.
  if (!has_human(g) || !g.board.viewer_shows(PileKind::discard, g.human_seat)) return;
  act(g, ClickZone::discard, position);
}

namespace {

using Applied = std::function<void(const Action&)>;

void apply_told(Game& g, const Action& a, const Applied& applied) {
  if (applied && why_not(g, a).empty()) applied(a);
  apply_action(g, a);
}

// Cards autoplay plays on its own: those whose play asks nothing, and Brass
// Titan, whose Honor only counts the constructs in play, which autoplay has
// already put there.
bool plays_itself(CardId c) { return card(c).decisionless || c == cards::brass_titan; }

bool is_construct_card(CardId c) { return card(c).is_construct(); }

// Plays, from the last hand position down, every card `wanted` picks; true
// when one was played. Going down keeps the positions still to visit put: a
// play takes the first copy of the card, as good as this one, and cards drawn
// meanwhile land behind.
template <typename Wanted>
bool play_from_hand(Game& g, Wanted wanted, const Applied& applied) {
  bool played = false;
  for (int j = human_pile(g, g.hand).size() - 1; j >= 0 && human_acts(g); --j) {
    const Pile& hand = human_pile(g, g.hand);
    if (j >= hand.size()) continue;
    const CardId c = hand[j];
    if (!wanted(c)) continue;
    apply_told(g, {T::play, static_cast<std::int16_t>(j), 0}, applied);
    played = true;
  }
  return played;
}

// Uses every construct in play that needs no decision and is not used yet.
bool use_constructs(Game& g, const Applied& applied) {
  bool used = false;
  const int seat = g.human_seat;
  for (int i = 0; i < human_pile(g, g.constructs).size() && human_acts(g); ++i) {
    const Pile& built = human_pile(g, g.constructs);
    const bool usable = g.construct_used[seat][static_cast<std::size_t>(i)] == 0;
    if (!usable || !card(built[i]).decisionless) continue;
    apply_told(g, {T::use, static_cast<std::int16_t>(i), 0}, applied);
    used = true;
  }
  return used;
}

}  // namespace

// Everything that asks nothing of the person: the constructs in hand go into
// play, every construct that needs no decision is used (those just played
// too), then every card that plays itself is played; and again, for what
// those drew, until nothing is left to do.
void autoplay(Game& g, const Applied& applied) {
  if (!has_human(g) || !human_acts(g)) return;
  // Each round plays or uses at least one card, and a turn has only so many.
  for (int round = 0; round < kPileCapacity && human_acts(g); ++round) {
    bool acted = play_from_hand(g, is_construct_card, applied);
    acted = use_constructs(g, applied) || acted;
    acted = play_from_hand(g, plays_itself, applied) || acted;
    if (!acted) break;
  }
}

}  // namespace zarnith
