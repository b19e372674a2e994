/*
 * Builds hand-set game positions for tests around a game state g. The Table constructor seats
 * computer players at normal level, names the seats, and empties the center row except for three
 * stock slots. Its chained setters then overwrite one pile or row each. Dealt replaces that setup
 * with a real deal from settings strings, AiGame plays computer-only games by pressing continue up
 * to a turn limit, and MidGame plays some turns and then applies forced computer actions.
 */
#include "support/table.h"

#include "ai/candidates.h"
#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/turn.h"

namespace zarnith::test {

// The pile ends up holding exactly the given cards, in list order.
void set_pile(Pile& p, std::initializer_list<CardId> cards) {
  pile_clear(p);
  for (CardId c : cards) pile_append(p, c);
}

std::vector<CardId> cards_of(const Pile& p) { return {p.begin(), p.end()}; }

// Gives the expert level fixed, small plan figures; every Table installs this plan in its
// constructor.
ExpertPlan quick_expert_plan() {
  ExpertPlan plan;
  plan.candidates = 3;
  plan.rounds = {4, 4};
  plan.continuation_bound = {20'000, 100'000};
  return plan;
}

Table::Table(int players, std::uint64_t seed) : g(board, seed) {
  seat_computer_players(g, levels.normal);
  levels.expert.set_plan(quick_expert_plan());
  g.player_count = static_cast<std::int16_t>(players);
  const char* names[] = {"Human", "Red", "Yellow", "Green"};
  // The array holds four names, so this loop relies on kSeatRows being at most four.
  for (int s = 0; s < kSeatRows; ++s) g.player_names[s] = names[s];
  // The first six center slots are cleared, then the three stock slots are filled again.
  for (int s = 0; s < 6; ++s) g.center_row[static_cast<std::size_t>(s)] = kNoCard;
  g.center_row[kStockRuneweaverSlot] = cards::runeweaver;
  g.center_row[kStockGuardSlot] = cards::shield_guard;
  g.center_row[kStockImpSlot] = cards::grave_imp;
  g.honor_pool = 90;
  g.current_player = 0;
  // Seat 0 starts, and the last seat is the one whose turn closes a round.
  g.last_turn_player = static_cast<std::int16_t>(players - 1);
  g.action_mode = ActionMode::action;
}

Table& Table::hand(int seat, std::initializer_list<CardId> cards) {
  set_pile(g.hand[seat], cards);
  return *this;
}
Table& Table::deck(int seat, std::initializer_list<CardId> cards) {
  set_pile(g.deck[seat], cards);
  return *this;
}
Table& Table::discard(int seat, std::initializer_list<CardId> cards) {
  set_pile(g.discard[seat], cards);
  return *this;
}
Table& Table::played(int seat, std::initializer_list<CardId> cards) {
  set_pile(g.played[seat], cards);
  return *this;
}
// Used flags fill from index 0 in list order; every flag past the given list is reset to zero.
Table& Table::constructs(int seat, std::initializer_list<CardId> cards,
                         std::initializer_list<std::int16_t> used) {
  set_pile(g.constructs[seat], cards);
  auto& flags = g.construct_used[seat];
  flags.fill(0);
  std::size_t i = 0;
  for (std::int16_t u : used) flags[i++] = u;
  return *this;
}
// Only the slots from 0 up to the list's length are written; later slots keep their cards.
Table& Table::center(std::initializer_list<CardId> cards) {
  std::size_t i = 0;
  for (CardId c : cards) g.center_row[i++] = c;
  return *this;
}
Table& Table::center_deck(std::initializer_list<CardId> cards) {
  set_pile(g.center_deck, cards);
  return *this;
}
Table& Table::banished(std::initializer_list<CardId> cards) {
  set_pile(g.banished, cards);
  return *this;
}
Table& Table::computers_only() {
  g.human_seat = kNoSeat;
  return *this;
}

// Starts from a two-player Table, then new_game deals from the player and honor strings, replacing
// the hand-set piles.
Dealt::Dealt(std::string players, std::uint64_t seed, std::string honor) : Table(2, seed) {
  board.current_settings.number_of_players = std::move(players);
  board.current_settings.honor = std::move(honor);
  new_game(g, g.board.settings());
}

AiGame::AiGame(int players, std::uint64_t seed) : Table(players, seed) {
  board.current_settings.number_of_players = std::to_string(players);
  computers_only();
}

// Each pass presses continue once and counts it in turns, stopping when the game reaches review
// mode or turns reaches turn_limit.
void AiGame::play(int turn_limit) {
  new_game(g, g.board.settings());
  start_turn(g);
  while (g.action_mode != ActionMode::review && turns < turn_limit) {
    continue_clicked(g);
    ++turns;
  }
}

// After the given turns and one more continue, forced computer actions are applied until a
// computer may not act or no forced action is found.
MidGame::MidGame(std::uint64_t seed, int played_turns) : AiGame(2, seed) {
  play(played_turns);
  g.thinking_place = &place;
  continue_clicked(g);
  AiAction forced;
  while (computer_may_act(g) && forced_action(g, g.current_player, forced)) {
    finish_computer_step(g, forced, 0, 0);
  }
}

}  // namespace zarnith::test
