/*
 * Scores a finished search line for Hard: the Honor the seat holds now, plus the turns the pool
 * can still run times the Honor its cards bring per turn. honor_per_turn values a hand drawn at
 * the deck's Rune and Power densities from deck_density, then adds each construct's yield.
 * hard_line_parts works out the same figures and keeps each one for the account of a step.
 */
#include "ai/hard_evaluation.h"

#include "ai/evaluation.h"

namespace zarnith {

namespace {

// What a construct in play yields each turn, in Runes, Power and cards. The
// Runes only for Cogwright constructs count as Runes; a Prism Lance counts
// for a small set of Cogwright constructs.
struct Yield {
  double runes = 0;
  double power = 0;
  double cards = 0;
};

// Any construct not listed here yields nothing.
constexpr Yield construct_yield(CardId c) {
  if (c == cards::oracle_lens) return {0, 0, 1};
  if (c == cards::elderbark_rod || c == cards::gloomfang || c == cards::dusk_ember)
    return {0, 1, 0};
  if (c == cards::dreadblade) return {0, 3, 0};
  if (c == cards::thistlebloom || c == cards::clockwork_shrine) return {1, 0, 0};
  if (c == cards::ideal_schematic) return {2, 0, 0};
  if (c == cards::prism_lance) return {0, 2, 0};
  return {};
}

// Honor points already taken plus the printed Honor of every card the seat owns, in hand, deck,
// play, discard and constructs.
int honor_held(const Game& g, int seat) {
  const auto s = static_cast<std::size_t>(seat);
  int honor = g.honor_points[s];
  for (const Pile* pile : {&g.hand[s], &g.deck[s], &g.played[s], &g.discard[s], &g.constructs[s]}) {
    for (CardId c : *pile) honor += card(c).honor;
  }
  return honor;
}

}  // namespace

double turns_left(const Game& g, int search_start_pool) {
  if (g.game_ending == 1) return 0;
  // The int pool is divided by a double, so the result is fractional: a pool of 33 with 3 players
  // gives 33 / 3.3 = 10 turns.
  return search_start_pool / (kPoolDrainPerTurn * g.player_count);
}

double honor_per_turn(const Game& g, int seat, EvaluationMemo& memo) {
  const EvaluationFigures deck = deck_density(g, seat, memo);
  const double per_card = kRuneWorth * deck.density_runes + kPowerWorth * deck.density_power;
  double per_turn = kHandSize * per_card;
  for (CardId c : g.constructs[static_cast<std::size_t>(seat)]) {
    const Yield y = construct_yield(c);
    // A card a construct draws is worth one more average card, per_card.
    per_turn += kRuneWorth * y.runes + kPowerWorth * y.power + y.cards * per_card;
  }
  return per_turn;
}

double hard_line_score(const Game& g, int seat, SearchBook& book) {
  return honor_held(g, seat) +
         turns_left(g, book.pool_at_search_start) * honor_per_turn(g, seat, book.evaluation);
}

EvaluationFigures hard_line_parts(const Game& g, int seat, SearchBook& book) {
  EvaluationFigures parts;
  parts.hard = true;
  parts.honor = honor_held(g, seat);
  parts.pool = book.pool_at_search_start;
  parts.turns_left = turns_left(g, book.pool_at_search_start);
  parts.honor_per_turn = honor_per_turn(g, seat, book.evaluation);
  // The same sum as hard_line_score, so the score in the account matches the one the search used.
  parts.score = parts.honor + parts.turns_left * parts.honor_per_turn;
  return parts;
}

}  // namespace zarnith
