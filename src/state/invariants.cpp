#include "state/invariants.h"

#include <array>

namespace zarnith {

namespace {

using Counts = std::array<int, kCardCount>;

std::string describe(std::string_view what, int seat = -1) {
  std::string s(what);
  if (seat >= 0) s += " of seat " + std::to_string(seat);
  return s;
}

// Adds a pile's cards to the counts; a bad id or length is reported.
std::string count_pile(const Pile& p, std::string_view name, int seat, Counts& counts) {
  if (p.n < 0 || p.n > kPileCapacity)
    return describe(name, seat) + " has length " + std::to_string(p.n);
  for (CardId c : p) {
    if (c < 0 || c >= kCardCount)
      return describe(name, seat) + " holds card id " + std::to_string(c);
    ++counts[static_cast<std::size_t>(c)];
  }
  return {};
}

std::string count_all_piles(const Game& g, Counts& counts) {
  for (int s = 0; s < g.player_count; ++s) {
    const auto row = static_cast<std::size_t>(s);
    const std::pair<const Pile*, const char*> piles[] = {{&g.deck[row], "deck"},
                                                         {&g.hand[row], "hand"},
                                                         {&g.played[row], "played pile"},
                                                         {&g.discard[row], "discard pile"},
                                                         {&g.constructs[row], "constructs"}};
    for (const auto& [pile, name] : piles) {
      if (auto e = count_pile(*pile, name, s, counts); !e.empty()) return e;
    }
    for (CardId c : g.constructs[row]) {
      if (!card(c).is_construct()) return describe("a non-construct in play", s);
    }
    for (int k = 0; k < g.constructs[row].n; ++k) {
      const int used = g.construct_used[row][static_cast<std::size_t>(k)];
      if (used < 0 || used > 3)
        return describe("a construct's used value " + std::to_string(used), s);
    }
  }
  if (auto e = count_pile(g.center_deck, "the center deck", -1, counts); !e.empty()) return e;
  if (auto e = count_pile(g.banished, "the banished pile", -1, counts); !e.empty()) return e;
  for (int slot = 0; slot < 6; ++slot) {
    const CardId c = g.center_row[static_cast<std::size_t>(slot)];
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
    if (exact ? have != most : have > most) {
      return std::string(card(id).name) + " is held " + std::to_string(have) + " times, not " +
             (exact ? "" : "more than ") + std::to_string(most);
    }
  }
  return {};
}

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

std::string check_values(const Game& g) {
  if (!in_range(g.player_count, 2, 4)) return "player_count is " + std::to_string(g.player_count);
  if (!in_range(g.current_player, 0, g.player_count - 1)) return "current_player is out of range";
  if (!in_range(g.last_turn_player, 0, g.player_count - 1))
    return "last_turn_player is out of range";
  if (g.center_row[kStockRuneweaverSlot] != cards::runeweaver ||
      g.center_row[kStockGuardSlot] != cards::shield_guard ||
      g.center_row[kStockImpSlot] != cards::grave_imp) {
    return "a stock slot changed";
  }
  if (!in_range(g.runeweaver_stock, 0, 30)) return "runeweaver_stock is out of range";
  if (!in_range(g.guard_stock, 0, 29)) return "guard_stock is out of range";
  if (g.honor_pool < 0) return "the honor pool is below 0";
  const std::pair<std::int16_t, const char*> not_negative[] = {
      {g.turn_runes, "turn_runes"},
      {g.turn_power, "turn_power"},
      {g.cog_runes, "cog_runes"},
      {g.construct_runes, "construct_runes"},
      {g.extra_turns, "extra_turns"}};
  for (const auto& [v, name] : not_negative) {
    if (v < 0) return std::string(name) + " is " + std::to_string(v);
  }
  const std::pair<std::int16_t, const char*> flags[] = {
      {g.game_ending, "game_ending"},           {g.wildroot_hero_played, "wildroot_hero_played"},
      {g.monster_defeated, "monster_defeated"}, {g.cog_construct_played, "cog_construct_played"},
      {g.courier_pending, "courier_pending"},   {g.simulating, "simulating"}};
  for (const auto& [v, name] : flags) {
    if (!in_range(v, 0, 1)) return std::string(name) + " is " + std::to_string(v);
  }
  if (static_cast<int>(g.action_mode) >= kActionModeCount) return "action_mode is unknown";
  return {};
}

}  // namespace

int card_supply(CardId id, int players, int runeweaver_stock, int guard_stock) {
  switch (id) {
    case cards::novice:
      return 8 * players;
    case cards::pikeman:
      return 2 * players;
    case cards::runeweaver:
      return 30 - runeweaver_stock;
    case cards::shield_guard:
      return 29 - guard_stock;
    case cards::grave_imp:
      return 0;  // always on offer, never owned
    default:
      return card(id).copies;
  }
}

std::string check_invariants(const Game& g) {
  if (auto e = check_values(g); !e.empty()) return e;
  Counts counts{};
  if (auto e = count_all_piles(g, counts); !e.empty()) return e;
  return check_conservation(g, counts);
}

}  // namespace zarnith
