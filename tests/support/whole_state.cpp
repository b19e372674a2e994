/*
 * Takes a game's state apart into plain vectors of ints and strings, so that the defaulted
 * equality compares two moments field by field and PrintTo shows each part. Piles are written seat
 * row by seat row, then the shared piles and center row, so two snapshots line up only if both
 * games have the same seat rows.
 */
#include "support/whole_state.h"

#include "state/turn_values.h"

namespace zarnith::test {

namespace {

std::vector<int> cards_in(const Pile& p) { return {p.begin(), p.end()}; }

}  // namespace

WholeState::WholeState(const Game& g) : mode(g.action_mode), simulating(g.simulating) {
  // Each of these five player piles holds one row per seat, and every row is kept, in use or not.
  for (const PlayerPile* rows : {&g.deck, &g.hand, &g.played, &g.discard, &g.constructs}) {
    for (const Pile& p : *rows) piles.push_back(cards_in(p));
  }
  piles.push_back(cards_in(g.center_deck));
  piles.push_back(cards_in(g.banished));
  piles.emplace_back(g.center_row.begin(), g.center_row.end());
  for (int s = 0; s < kSeatRows; ++s) {
    const auto& flags = g.construct_used[s];
    // One flag past the last construct is kept too: a seat with 2 constructs keeps flags 0 to 2.
    used.emplace_back(flags.begin(), flags.begin() + g.constructs[s].size() + 1);
  }
  // choice_limit is left out: it is scratch for a choice being made, which
  // no snapshot keeps.
  values = {g.player_count, g.current_player, g.last_turn_player};
  // Each turn value is read through its pointer to member, in the order of kTurnValues.
  for (const TurnValue& v : kTurnValues) values.push_back(g.*v.member);
  values.insert(values.end(), g.honor_points.begin(), g.honor_points.end());
  names.assign(g.player_names.begin(), g.player_names.end());
}

void PrintTo(const WholeState& s, std::ostream* os) {
  for (const auto& p : s.piles) {
    for (int c : p) *os << c << ' ';
    *os << "/ ";
  }
  for (const auto& u : s.used) {
    for (int v : u) *os << v << ' ';
    *os << "/ ";
  }
  for (int v : s.values) *os << v << ' ';
  *os << "mode " << mode_name(s.mode) << (s.simulating ? " simulating" : "");
}

}  // namespace zarnith::test
