/*
 * Checks a game between two actions in three stages: first the single values and any waiting
 * question, then every pile, counting each card id as it goes, then those counts against each
 * card's supply. Every check gives an empty text when it holds, or a sentence about the first
 * thing that does not, and the caller stops at the first sentence.
 */
#include "state/invariants.h"

#include <algorithm>
#include <array>

#include "state/turn_values.h"

namespace zarnith {

namespace {

using Counts = std::array<int, kCardCount>;

// A seat below 0 leaves the name alone, as for the center deck.
std::string describe(std::string_view what, int seat = -1) {
  std::string s(what);
  if (seat >= 0) s += " of seat " + std::to_string(seat);
  return s;
}

// Adds a pile's cards to the counts; a bad id or length is reported, and a
// pile said to be sorted that is not (a change that did not say so).
std::string count_pile(const Pile& p, std::string_view name, int seat, Counts& counts) {
  if (p.size() < 0 || p.size() > kPileCapacity)
    return describe(name, seat) + " has length " + std::to_string(p.size());
  // A pile flagged as sorted must really be ascending; a change that broke the order without
  // clearing the flag is caught here.
  if (p.known_sorted() && !std::is_sorted(p.begin(), p.end()))
    return describe(name, seat) + " is taken for sorted but is out of order";
  for (CardId c : p) {
    // An id outside 0 to kCardCount - 1 stops the count here, before it is used to index the
    // counts.
    if (c < 0 || c >= kCardCount)
      return describe(name, seat) + " holds card id " + std::to_string(c);
    ++counts[static_cast<std::size_t>(c)];
  }
  return {};
}

std::string count_all_piles(const Game& g, Counts& counts) {
  for (int s = 0; s < g.player_count; ++s) {
    const std::pair<const Pile*, const char*> piles[] = {{&g.deck[s], "deck"},
                                                         {&g.hand[s], "hand"},
                                                         {&g.played[s], "played pile"},
                                                         {&g.discard[s], "discard pile"},
                                                         {&g.constructs[s], "constructs"}};
    for (const auto& [pile, name] : piles) {
      if (auto e = count_pile(*pile, name, s, counts); !e.empty()) return e;
    }
    // The seat's piles were read above, so every id here is a real card.
    for (CardId c : g.constructs[s]) {
      if (!card(c).is_construct()) {
        return describe("a non-construct in play (" + std::string(card(c).name) + ")", s);
      }
    }
    // Each slot's mark must lie in 0 to kMaxUsedMark and be one its card can carry.
    for (int k = 0; k < g.constructs[s].size(); ++k) {
      const int used = g.construct_used[s][static_cast<std::size_t>(k)];
      if (used < 0 || used > kMaxUsedMark)
        return describe("a construct's used value " + std::to_string(used) + " (it " +
                            allowed_range(0, kMaxUsedMark) + ")",
                        s);
      const CardId c = g.constructs[s][k];
      if (!used_mark_fits(c, used)) {
        return describe("the used value " + std::to_string(used) + " of " +
                            std::string(card(c).name) + " (it must be " + used_marks_of(c) + ")",
                        s);
      }
    }
  }
  if (auto e = count_pile(g.center_deck, "the center deck", -1, counts); !e.empty()) return e;
  if (auto e = count_pile(g.banished, "the banished pile", -1, counts); !e.empty()) return e;
  for (int slot = 0; slot < kCenterRowSlots; ++slot) {
    const CardId c = g.center_row[static_cast<std::size_t>(slot)];
    // A slot holding kNoCard is empty and counts nothing.
    if (c == kNoCard) continue;
    if (c < 0 || c >= kCardCount || card(c).is_base) {
      return "center slot " + std::to_string(slot) + " holds card id " + std::to_string(c);
    }
    ++counts[static_cast<std::size_t>(c)];
  }
  return {};
}

std::string check_conservation(const Game& g, const Counts& counts) {
  for (CardId id = 0; id < kCardCount; ++id) {
    const int have = counts[static_cast<std::size_t>(id)];
    const int most = card_supply(id, g.player_count, g.runeweaver_stock, g.guard_stock);
    const bool exact = !card(id).is_base;
    // For a base card, 3 found with a supply of 4 passes; for any other card the same count is
    // reported, as it must be exactly 4.
    if (exact ? have != most : have > most) {
      return std::string(card(id).name) + " is held " + std::to_string(have) + " times, not " +
             (exact ? "" : "more than ") + std::to_string(most);
    }
  }
  return {};
}

// Both ends count: in_range(4, 2, 4) holds.
bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A question waits only for the person, on his own turn, and the Rod's
// question names a Rod of his whose mark allows what it asks.
std::string check_question(const Game& g) {
  const ActionMode m = g.action_mode;
  if (!is_question(m)) return {};
  const std::string asked = "a question (" + std::string(mode_name(m)) + ") waits ";
  // A question waits only on the person's own turn, so a game with no human seat, or another
  // seat's turn, is reported.
  if (g.human_seat == kNoSeat || g.current_player != g.human_seat) {
    return asked + "for a seat nobody sits at";
  }
  if (m == ActionMode::acolyte_gain) return {};
  const auto seat = static_cast<std::size_t>(g.current_player);
  const Pile& built = g.constructs[seat];
  // While the Rod's question waits, choice_limit holds the Rod's place among the constructs.
  const int at = g.choice_limit;
  // rod_half asks about a Rod still at kConstructReady, and rod_trade about one at kRodPowerTaken.
  const std::int16_t wanted = m == ActionMode::rod_half ? kConstructReady : kRodPowerTaken;
  if (at < 0 || at >= built.size() || built[at] != cards::elderbark_rod ||
      g.construct_used[seat][static_cast<std::size_t>(at)] != wanted) {
    return asked + "about construct " + std::to_string(at) + ", which is no Rod it can ask about";
  }
  return {};
}

std::string check_values(const Game& g) {
  const auto seat_of = [&g](std::string_view what, int seat) {
    return std::string(what) + " is seat " + std::to_string(seat) +
           ", but the game has seats 0 to " + std::to_string(g.player_count - 1);
  };
  // The count comes first, because the seat checks below take their range from it.
  if (!in_range(g.player_count, kMinPlayers, kMaxPlayers)) {
    return "the number of players is " + std::to_string(g.player_count) + ", but it " +
           allowed_range(kMinPlayers, kMaxPlayers);
  }
  if (!in_range(g.current_player, 0, g.player_count - 1)) {
    return seat_of("the seat to play (current_player)", g.current_player);
  }
  if (!in_range(g.last_turn_player, 0, g.player_count - 1)) {
    return seat_of("the seat with the last turn (last_turn_player)", g.last_turn_player);
  }
  if (g.center_row[kStockRuneweaverSlot] != cards::runeweaver ||
      g.center_row[kStockGuardSlot] != cards::shield_guard ||
      g.center_row[kStockImpSlot] != cards::grave_imp) {
    return "a stock slot changed: the stock must stay Runeweaver, Shield Guard, Grave Imp";
  }
  if (auto e = check_turn_values(g); !e.empty()) return e;
  // Checked before check_question, which hands the mode to mode_name, whose table has just
  // kActionModeCount names.
  if (static_cast<int>(g.action_mode) >= kActionModeCount) {
    return "the action mode is " + std::to_string(static_cast<int>(g.action_mode)) +
           ", which names no mode";
  }
  return check_question(g);
}

}  // namespace

// Novices and pikemen grow with the players, Runeweaver and Shield Guard count what has left their
// stock, and every other card counts its copies: with kRuneweaverStock - 2 left on offer, the game
// holds 2 Runeweavers.
int card_supply(CardId id, int players, int runeweaver_stock, int guard_stock) {
  switch (id) {
    case cards::novice:
      return kStartingNovices * players;
    case cards::pikeman:
      return kStartingPikemen * players;
    case cards::runeweaver:
      return kRuneweaverStock - runeweaver_stock;
    case cards::shield_guard:
      return kGuardStock - guard_stock;
    case cards::grave_imp:
      return 0;  // always on offer, never owned
    default:
      return card(id).copies;
  }
}

// Passive constructs carry only kConstructUsed, the Rod any mark from kConstructReady to
// kMaxUsedMark, and every other construct ready or used.
bool used_mark_fits(CardId id, int mark) {
  if (card(id).is_passive) return mark == kConstructUsed;
  if (id == cards::elderbark_rod) return mark >= kConstructReady && mark <= kMaxUsedMark;
  return mark == kConstructReady || mark == kConstructUsed;
}

// Follows used_mark_fits case by case, so the words given agree with the test.
std::string used_marks_of(CardId id) {
  if (card(id).is_passive) return "1, as it works by itself and is never used";
  if (id == cards::elderbark_rod) return "0 to " + std::to_string(kMaxUsedMark);
  return "0 or 1";
}

std::string check_invariants(const Game& g) {
  // Values come first, because the pile walk reads player_count; conservation comes last, on the
  // counts the walk filled.
  if (auto e = check_values(g); !e.empty()) return e;
  Counts counts{};
  if (auto e = count_all_piles(g, counts); !e.empty()) return e;
  return check_conservation(g, counts);
}

}  // namespace zarnith
