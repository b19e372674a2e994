#include "ai/evaluation.h"

#include <array>

namespace zarnith {

namespace {

// What one card adds to a seat's sums, looked up once per card instead of
// re-deciding the deck-size rule for every card of every evaluated line.
struct CardWorth {
  std::int16_t cost;
  std::int16_t honor;
  std::int16_t runes;
  std::int16_t power;
  // How much the card grows the deck it is drawn from: a card that draws
  // shrinks it, a construct leaves play's density alone, Cogwright Acolyte
  // pays for itself.
  std::int16_t size;
};

constexpr std::int16_t deck_size_share(const Card& c) {
  if (c.draws > 0) return static_cast<std::int16_t>(1 - c.draws);
  if (c.is_construct()) return 0;
  if (c.density_credit > 0) return static_cast<std::int16_t>(1 - c.density_credit);
  return 1;
}

constexpr std::array<CardWorth, kCardCount> kWorth = [] {
  std::array<CardWorth, kCardCount> t{};
  for (int id = 0; id < kCardCount; ++id) {
    const Card& c = card(static_cast<CardId>(id));
    t[static_cast<std::size_t>(id)] = {c.cost, c.honor, c.runes, c.power, deck_size_share(c)};
  }
  return t;
}();

const CardWorth& worth(CardId c) { return kWorth[static_cast<std::size_t>(c)]; }

void add_cards(PileSums& t, const Pile& pile) {
  for (CardId c : pile) {
    const CardWorth& w = worth(c);
    t.cost += w.cost;
    t.honor += w.honor;
    t.runes += w.runes;
    t.power += w.power;
    t.size += w.size;
  }
}

void add_sums(PileSums& t, const PileSums& more) {
  t.cost += more.cost;
  t.honor += more.honor;
  t.runes += more.runes;
  t.power += more.power;
  t.size += more.size;
}

// A pile the evaluation summed lately is not read again.
void add_kept_cards(PileSums& t, const Pile& pile, RunMemo<PileSums>& kept) {
  if (const PileSums* known = kept.find(pile.begin(), pile.size())) {
    add_sums(t, *known);
    return;
  }
  PileSums sums;
  add_cards(sums, pile);
  kept.keep(pile.begin(), pile.size(), sums);
  add_sums(t, sums);
}

// The seat's cards outside play (hand, deck, played, discard), summed.
PileSums tally_cards(const Game& g, int seat, EvaluationMemo& memo) {
  const auto s = static_cast<std::size_t>(seat);
  PileSums t;
  add_cards(t, g.hand[s]);
  add_cards(t, g.played[s]);
  add_kept_cards(t, g.deck[s], memo.pile_sums[0]);
  add_kept_cards(t, g.discard[s], memo.pile_sums[1]);
  return t;
}

void record_density(EvaluationFigures& f, const PileSums& t, Round15& rounding) {
  const int size = t.size < 1 ? 1 : t.size;
  f.deck_count = size;
  f.density_power = rounding.round(static_cast<double>(t.power) / size);
  f.density_runes = rounding.round(static_cast<double>(t.runes) / size);
}

// What the other seats hold in hand and in play weighs against this one.
int pressure_on(const Game& g, int seat) {
  int pressure = 0;
  for (int q = 0; q < g.player_count; ++q) {
    if (q == seat) continue;
    pressure += g.hand[q].size() + 4 * g.constructs[q].size();
  }
  return pressure;
}

}  // namespace

EvaluationFigures deck_density(const Game& g, int seat, EvaluationMemo& memo) {
  EvaluationFigures f;
  record_density(f, tally_cards(g, seat, memo), memo.rounding);
  return f;
}

Evaluation evaluate_position(const Game& g, int seat) {
  EvaluationMemo memo;
  return evaluate_position(g, seat, g.honor_pool, memo);
}

Evaluation evaluate_position(const Game& g, int seat, int endgame_pool, EvaluationMemo& memo) {
  const PileSums t = tally_cards(g, seat, memo);
  int owned = t.cost;
  int honor = g.honor_points[seat] + t.honor;
  for (CardId c : g.constructs[seat]) {
    owned += 2 * worth(c).cost;
    honor += worth(c).honor;
  }
  const int pressure = pressure_on(g, seat);
  Evaluation e;
  EvaluationFigures& f = e.figures;
  record_density(f, t, memo.rounding);

  // The densities are used as the readouts hold them: rounded, then capped.
  if (f.density_power > 2) f.density_power = 2;
  if (f.density_runes > 1.4) f.density_runes = 1.4;
  const double runes_density = f.density_runes;
  const double power_density = f.density_power;

  double score =
      ((owned + honor) - pressure) + (runes_density * 80 / 1.4) + (power_density * 60 / 1.4);
  // With the pool nearly gone, only Honor still decides the game.
  const bool endgame = endgame_pool <= 15;
  if (endgame) score = honor;
  e.score = score;
  f.score = memo.rounding.round(score);
  f.owned = owned;
  f.honor = honor;
  f.pressure = pressure;
  f.endgame = endgame;
  return e;
}

}  // namespace zarnith
