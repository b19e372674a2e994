/*
 * Decides which actions the rules accept now, and for any single action why it would be refused.
 * The game's action mode picks the acting seat and the action types it takes. Each type gives a
 * range of positions (hand, discard pile, constructs, played cards or offer slots), and refusal_of
 * checks one position against the game. legal_actions walks every type, position and option and
 * keeps those with no refusal, while why_not runs the same checks for one action, so the list and
 * the refusals rest on one set of rules.
 */
#include "engine/legal_actions.h"

#include <algorithm>
#include <span>

#include "engine/constructs.h"
#include "engine/display.h"
#include "engine/offers.h"
#include "engine/play.h"
#include "engine/questions.h"

namespace zarnith {

namespace {

using T = ActionType;
using M = ActionMode;

// Offer slots up to this one are the center row; the slots after it, through kStockImpSlot, are
// the stocks.
constexpr int kLastCenterRowSlot = 5;

// The action types of each mode, in the order legal_actions lists them.
constexpr T kOwnTurn[] = {T::play, T::take, T::use, T::end_turn};
constexpr T kContinue[] = {T::go_on};
constexpr std::span<const T> kNothing{};
constexpr T kCenterBanish[] = {T::banish_center, T::decline};
constexpr T kFreeDefeat[] = {T::free_defeat};
constexpr T kFreeAcquire[] = {T::free_acquire};
constexpr T kHandBanish[] = {T::banish_hand};
constexpr T kHandOrDiscardBanish[] = {T::banish_hand, T::banish_discard, T::decline};
constexpr T kArchive[] = {T::archive_discard};
constexpr T kCopy[] = {T::copy};
constexpr T kGiveUp[] = {T::give_up};
constexpr T kHerald[] = {T::herald_take};
constexpr T kDiscardBanish[] = {T::banish_discard, T::decline};
constexpr T kAnswer[] = {T::yes, T::no};

// Question modes take only their answers: acolyte_gain and the two rod modes take yes or no, and
// the picking modes take the pick, plus decline only where the pick is optional.
std::span<const T> types_taken(M m) {
  switch (m) {
    case M::action:
      return kOwnTurn;
    case M::waiting:
      return kContinue;
    case M::review:
      return kNothing;
    case M::banish_center:
      return kCenterBanish;
    case M::free_monster:
      return kFreeDefeat;
    case M::free_hero:
      return kFreeAcquire;
    case M::banish_hand:
      return kHandBanish;
    case M::banish_hand_or_discard:
      return kHandOrDiscardBanish;
    case M::archive_keeper:
      return kArchive;
    case M::mirror_dancer:
      return kCopy;
    case M::deep_kraken:
    case M::acid_spinner:
      return kGiveUp;
    case M::herald_of_ruin:
      return kHerald;
    case M::flawed_horror:
      return kDiscardBanish;
    case M::acolyte_gain:
    case M::rod_half:
    case M::rod_trade:
      return kAnswer;
  }
  // Reached only for a mode value outside the listed ones, which then takes nothing.
  return kNothing;
}

bool takes(M m, T t) {
  const auto types = types_taken(m);
  return std::find(types.begin(), types.end(), t) != types.end();
}

bool within(int index, int count) { return index >= 0 && index < count; }

// Only the Runeweaver and Guard stocks are checked here; a count of zero refuses the slot even
// though its card still sits in center_row.
bool stock_has_run_out(const Game& g, int slot) {
  return (slot == kStockRuneweaverSlot && g.runeweaver_stock <= 0) ||
         (slot == kStockGuardSlot && g.guard_stock <= 0);
}

// The singular is used only for exactly one: 1 gives "1 Rune", while 0 or 3 give "0 Runes" or "3
// Runes".
std::string count_of(int n, std::string_view one, std::string_view many) {
  return join(n, " ", n == 1 ? one : many);
}

// Runes this card could be paid with: the turn's own, and for a construct
// the Runes kept for constructs (and for Cogwright ones).
int runes_for(const Game& g, CardId c) {
  // This total only words the refusal; can_afford decides it. A Cogwright construct costing 5,
  // with 2 turn Runes, 1 construct Rune and 1 Cogwright Rune, reports "you have 4".
  int runes = g.turn_runes;
  if (card(c).is_construct()) {
    runes += g.construct_runes;
    if (counts_as_cogwright(g, c)) runes += g.cog_runes;
  }
  return runes;
}

std::string cannot_take(const Game& g, CardId c) {
  const Card& k = card(c);
  if (k.is_monster()) {
    // A monster is paid in Power: with 4 Power this turn, one needing 4 passes and one needing 5
    // is refused.
    if (k.power <= g.turn_power) return {};
    return join(k.name, " needs ", k.power, " Power to defeat; you have ", g.turn_power, ".");
  }
  if (can_afford(g, c)) return {};
  return join(k.name, " costs ", count_of(k.cost, "Rune", "Runes"), "; you have ", runes_for(g, c),
              ".");
}

std::string not_free_monster(const Game& g, CardId c) {
  const Card& k = card(c);
  if (!k.is_monster()) return join(k.name, " is not a monster.");
  // choice_limit is the bound set by the card that granted the pick; with a limit of 4, a monster
  // of Power 4 passes and one of Power 5 is refused.
  if (k.power > g.choice_limit) {
    return join(k.name, " needs ", k.power, " Power; this pick takes ", g.choice_limit,
                " or less.");
  }
  return {};
}

std::string not_free_hero(const Game& g, CardId c) {
  const Card& k = card(c);
  if (!k.is_hero()) return join(k.name, " is not a Hero.");
  if (k.cost > g.choice_limit) {
    return join(k.name, " costs ", k.cost, "; this pick takes ", g.choice_limit, " or less.");
  }
  return {};
}

// What a card that cannot be played now is waiting for.
std::string unplayable(CardId c) {
  if (c == cards::grovekeepers) return "Grovekeepers needs a Hero costing 3 or less on offer.";
  if (c == cards::maelis) return "Maelis needs a Hero on offer.";
  if (c == cards::mirror_dancer)
    return "Mirror Dancer needs another Hero played this turn to copy.";
  return join(card(c).name, " cannot be played now.");
}

// An offer slot: what any pick from it needs, then what this pick needs.
std::string offer_refusal(const Game& g, const Action& a) {
  // The index is checked against kStockImpSlot before center_row is read, so an index past the
  // stocks never reaches the array.
  if (!within(a.index, kStockImpSlot + 1)) return "There is no such place on offer.";
  const CardId c = g.center_row[static_cast<std::size_t>(a.index)];
  if (c == kNoCard) return "That place in the center row is empty.";
  if (stock_has_run_out(g, a.index)) return join("No ", card(c).name, " is left in the stock.");
  const bool in_row = a.index <= kLastCenterRowSlot;
  switch (a.type) {
    case T::take:
      return cannot_take(g, c);
    case T::free_defeat:
      return not_free_monster(g, c);
    case T::free_acquire:
      return not_free_hero(g, c);
    case T::banish_center:
      // A stock slot can be taken but never banished.
      if (!in_row) return "Only a card in the center row can be banished.";
      if (c == cards::herald_of_ruin) return "Herald of Ruin cannot be banished.";
      return {};
    // Only herald_take reaches here, since refusal_of sends just these five types to this
    // function.
    default:  // herald_take
      return in_row ? std::string() : "Choose a card in the center row, not the stock.";
  }
}

std::string construct_refusal(const Game& g, int seat, int index) {
  const Pile& built = g.constructs[seat];
  if (!within(index, built.size())) return "There is no such construct.";
  const Card& k = card(built[index]);
  if (k.is_passive) return join(k.name, " works by itself: it is never used.");
  if (g.construct_used[seat][static_cast<std::size_t>(index)] == kConstructUsed) {
    return join(k.name, " has been used this turn.");
  }
  if (rod_lacks_runes(g, seat, index)) return std::string(kRodTooFewRunes);
  return {};
}

std::string copy_refusal(const Game& g, int seat, int index) {
  const Pile& played = g.played[seat];
  if (!within(index, played.size())) return "There is no such played card.";
  const CardId c = played[index];
  if (!card(c).is_hero()) return join(card(c).name, " is not a Hero: only a Hero can be copied.");
  if (c == cards::mirror_dancer) return "Mirror Dancer cannot copy itself.";
  // A copy also needs the copied Hero to be playable now, so a copied Grovekeepers still needs a
  // Hero costing 3 or less on offer.
  return can_play(g, seat, c) ? std::string() : unplayable(c);
}

std::string pile_refusal(const Pile& pile, int index, std::string_view where) {
  return within(index, pile.size()) ? std::string()
                                    : join("There is no such card in your ", where, ".");
}

// The refusal of an action of a type the mode takes.
std::string refusal_of(const Game& g, int seat, const Action& a) {
  const auto s = static_cast<std::size_t>(seat);
  switch (a.type) {
    case T::play: {
      // A hand index out of range is refused before the hand is read; options_of relies on this,
      // since it reads the same hand slot later without a bound check.
      if (!within(a.index, g.hand[s].size())) return "There is no such card in your hand.";
      const CardId c = g.hand[s][a.index];
      return can_play(g, seat, c) ? std::string() : unplayable(c);
    }
    case T::take:
    case T::free_defeat:
    case T::free_acquire:
    case T::banish_center:
    case T::herald_take:
      return offer_refusal(g, a);
    case T::use:
      return construct_refusal(g, seat, a.index);
    case T::banish_hand:
    case T::archive_discard:
      return pile_refusal(g.hand[s], a.index, "hand");
    case T::banish_discard:
      return pile_refusal(g.discard[s], a.index, "discard pile");
    case T::give_up:
      return within(a.index, g.constructs[s].size()) ? std::string()
                                                     : "There is no such construct.";
    case T::copy:
      return copy_refusal(g, seat, a.index);
    // A button or an answer passes only with index 0, the single position that positions_of lists
    // for it.
    default:  // end_turn, go_on, yes, no, decline: a button names no card
      return a.index == 0 ? std::string() : "That button names no card.";
  }
}

// The positions an action of the type may name, for the acting seat.
int positions_of(const Game& g, int seat, T t) {
  const auto s = static_cast<std::size_t>(seat);
  switch (t) {
    case T::play:
    case T::banish_hand:
    case T::archive_discard:
      return g.hand[s].size();
    case T::banish_discard:
      return g.discard[s].size();
    case T::use:
    case T::give_up:
      return g.constructs[s].size();
    case T::copy:
      return g.played[s].size();
    case T::take:
    case T::free_defeat:
    case T::free_acquire:
    case T::banish_center:
    case T::herald_take:
      // Every offer slot is tried, from the center row through the stocks; offer_refusal drops the
      // empty or exhausted ones.
      return kStockImpSlot + 1;
    default:
      return 1;
  }
}

// A computer seat's Cogwright Acolyte is played for the Power or for the Rune.
int options_of(const Game& g, int seat, const Action& a) {
  // The person answers the Acolyte's question after playing it, so his play carries one option. A
  // computer seat's play names Power as option 0 and the Rune as option 1.
  if (a.type != T::play || is_human(g, seat)) return 1;
  return g.hand[static_cast<std::size_t>(seat)][a.index] == cards::cogwright_acolyte ? 2 : 1;
}

}  // namespace

// Review has no acting seat, so nothing is legal then. Each mode other than action and waiting is
// a question, answered from the person's seat.
int acting_seat(const Game& g) {
  switch (g.action_mode) {
    case M::review:
      return kNoSeat;
    case M::action:
      return g.current_player;
    case M::waiting:
      // With no person at the table, the seat whose turn it is presses Continue.
      return g.human_seat != kNoSeat ? g.human_seat : g.current_player;
    default:
      return g.human_seat;
  }
}

// Also serves as the refusal for an action of a type the mode does not take, so the text names
// what the mode is waiting for.
std::string waiting_for(const Game& g) {
  switch (g.action_mode) {
    case M::action:
      if (is_human(g, g.current_player)) {
        return "Play a card, acquire or defeat one, use a construct, or press Done.";
      }
      return join(g.player_names[g.current_player], " is playing its turn: wait for it to end.");
    case M::waiting:
      return "Press Continue (or Space) to go on.";
    case M::review:
      return "The game is over: press N for a new game.";
    case M::banish_center:
      return "Choose a card in the center row to banish, or decline.";
    case M::free_monster:
      return join("Choose a monster needing ", g.choice_limit,
                  " Power or less to defeat for free.");
    case M::free_hero:
      return join("Choose a Hero costing ", g.choice_limit, " or less to acquire for free.");
    case M::banish_hand:
      return "Choose a card from your hand to banish.";
    case M::banish_hand_or_discard:
      return "Choose a card from your hand or discard pile to banish, or decline.";
    case M::archive_keeper:
      return "Choose a card from your hand to discard.";
    case M::mirror_dancer:
      return "Choose a Hero you have played this turn to copy.";
    case M::deep_kraken:
    case M::acid_spinner:
      return "Choose one of your constructs to put into your discard pile.";
    case M::herald_of_ruin:
      return "Choose a card in the center row to take for free.";
    case M::flawed_horror:
      return "Choose a card from your discard pile to banish, or decline.";
    case M::acolyte_gain:
    case M::rod_half:
    case M::rod_trade:
      return "Answer the question first.";
  }
  return {};
}

std::string why_not(const Game& g, const Action& a) {
  const int seat = acting_seat(g);
  // Reasons come in this order: no acting seat or a wrong type first, then the position, then the
  // option. The option check therefore only ever sees an action whose position is valid.
  if (seat == kNoSeat || !takes(g.action_mode, a.type)) return waiting_for(g);
  if (auto refused = refusal_of(g, seat, a); !refused.empty()) return refused;
  if (a.option < 0 || a.option >= options_of(g, seat, a)) return "That card offers no such choice.";
  return {};
}

// Actions come out by type in the mode's table order, then by ascending position, then by option.
// A computer seat holding Cogwright Acolyte in hand slot 2 gets play 2 with option 0, then play 2
// with option 1.
std::vector<Action> legal_actions(const Game& g) {
  std::vector<Action> legal;
  const int seat = acting_seat(g);
  if (seat == kNoSeat) return legal;
  for (T t : types_taken(g.action_mode)) {
    const int n = positions_of(g, seat, t);
    for (int i = 0; i < n; ++i) {
      Action a{t, static_cast<std::int16_t>(i), 0};
      // The option is still 0 here; refusal_of never reads it, so one check serves every option of
      // the position.
      if (!refusal_of(g, seat, a).empty()) continue;
      const int options = options_of(g, seat, a);
      for (int o = 0; o < options; ++o) {
        a.option = static_cast<std::int16_t>(o);
        legal.push_back(a);
      }
    }
  }
  return legal;
}

}  // namespace zarnith
