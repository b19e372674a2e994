#include "engine/constructs.h"

#include "engine/deal.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/play.h"
#include "engine/turn.h"

namespace zarnith {

namespace {

constexpr int kTradeRunes = 4;
constexpr int kTradeHonor = 3;

void add_power(Game& g, int amount) {
  g.turn_power = static_cast<std::int16_t>(g.turn_power + amount);
}

void trade_runes_for_honor(Game& g, int seat) {
  g.turn_runes = static_cast<std::int16_t>(g.turn_runes - kTradeRunes);
  gain_honor(g, seat, kTradeHonor);
}

// The person's Rod: each half once a turn. When both are open the person is
// asked which, and the second half, the trade, is confirmed first; the
// answer comes through answer_rod. Until then the Rod keeps its mark.
std::int16_t human_rod(Game& g, int position, std::int16_t prior) {
  const bool can_trade = g.turn_runes >= kTradeRunes;
  switch (prior) {
    case kConstructReady:
      if (!can_trade) {
        add_power(g, 1);
        return kRodPowerTaken;
      }
      g.action_mode = ActionMode::rod_half;
      break;
    case kRodTradeTaken:
      add_power(g, 1);
      return kConstructUsed;
    default:  // kRodPowerTaken; use_construct has made sure the Runes are there
      g.action_mode = ActionMode::rod_trade;
      break;
  }
  g.choice_limit = static_cast<std::int16_t>(position);
  return prior;
}

// A computer seat takes the Power first and trades second; it only looks at
// the Rod while it holds the Runes for the trade.
std::int16_t computer_rod(Game& g, int seat, std::int16_t prior) {
  if (prior == kConstructReady) {
    emit_effect(g, seat, EventEffect::rod_power);
    add_power(g, 1);
    return kRodPowerTaken;
  }
  emit_effect(g, seat, EventEffect::rod_honor);
  trade_runes_for_honor(g, seat);
  return kConstructUsed;
}

int cogwright_constructs(const Game& g, int seat) {
  int n = 0;
  for (CardId k : g.constructs[seat]) {
    if (counts_as_cogwright(g, k)) ++n;
  }
  return n;
}

std::int16_t& used_of(Game& g, int seat, int position) {
  return g.construct_used[seat][static_cast<std::size_t>(position)];
}

void apply_ability(Game& g, int seat, int position, CardId k, std::int16_t prior) {
  switch (k) {
    case cards::oracle_lens:
      draw_cards(g, seat, 1);
      break;
    case cards::hourglass_of_echoes:
      banish_construct(g, seat, position);
      g.extra_turns = static_cast<std::int16_t>(g.extra_turns + 1);
      break;
    case cards::elderbark_rod:
      used_of(g, seat, position) =
          human_decides(g) ? human_rod(g, position, prior) : computer_rod(g, seat, prior);
      break;
    case cards::thistlebloom:
      g.turn_runes = static_cast<std::int16_t>(g.turn_runes + 1);
      break;
    case cards::gloomfang:
      add_power(g, 1);
      break;
    case cards::dusk_ember:
      add_power(g, 1);
      break;
    case cards::dreadblade:
      add_power(g, 3);
      break;
    case cards::clockwork_shrine:
      g.cog_runes = static_cast<std::int16_t>(g.cog_runes + 1);
      break;
    case cards::ideal_schematic:
      g.cog_runes = static_cast<std::int16_t>(g.cog_runes + 2);
      break;
    case cards::sky_runner:
      g.courier_pending = 1;
      break;
    case cards::prism_lance:
      add_power(g, cogwright_constructs(g, seat));
      break;
    default:
      break;
  }
}

}  // namespace

void use_construct(Game& g, int seat, int position) {
  const Pile& built = g.constructs[seat];
  if (position < 0 || position >= built.size()) return;
  const CardId k = built[position];
  std::int16_t& used = used_of(g, seat, position);
  // A passive construct works by its trigger alone and is never used.
  if (used == kConstructUsed || card(k).is_passive) return;

  if (human_decides(g) && rod_lacks_runes(g, seat, position)) return;

  const std::int16_t prior = used;
  used = kConstructUsed;
  emit_card(g, EventType::used, seat, k);
  apply_ability(g, seat, position, k, prior);
  cards_moved(g);
}

bool rod_lacks_runes(const Game& g, int seat, int position) {
  const Pile& built = g.constructs[seat];
  if (position < 0 || position >= built.size() || built[position] != cards::elderbark_rod) {
    return false;
  }
  return g.construct_used[seat][static_cast<std::size_t>(position)] == kRodPowerTaken &&
         g.turn_runes < kTradeRunes;
}

void answer_rod(Game& g, bool yes) {
  const int seat = g.current_player;
  const int at = g.choice_limit;
  g.choice_limit = 0;
  // A kept game that names no Rod where it asks has nothing to answer.
  const Pile& built = g.constructs[seat];
  if (at < 0 || at >= built.size() || built[at] != cards::elderbark_rod) return;
  std::int16_t& used = used_of(g, seat, at);
  const bool which_half = g.action_mode == ActionMode::rod_half;
  if (used != (which_half ? kConstructReady : kRodPowerTaken)) return;
  // rod_half: yes the Power, no the trade; rod_trade: yes confirms the trade.
  const bool trade = which_half != yes;
  if (trade && g.turn_runes < kTradeRunes) return;
  if (which_half && yes) {
    add_power(g, 1);
    used = kRodPowerTaken;
  } else if (trade) {
    trade_runes_for_honor(g, seat);
    used = which_half ? kRodTradeTaken : kConstructUsed;
  }
}

void banish_construct(Game& g, int seat, int position) {
  const Pile& built = g.constructs[seat];
  if (position < 0 || position >= built.size()) return;
  pile_append(g.banished, built[position]);
  remove_construct(g, seat, position);
  cards_moved(g);
}

}  // namespace zarnith
