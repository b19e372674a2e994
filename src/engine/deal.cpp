#include "engine/deal.h"

#include <algorithm>

#include "engine/board.h"
#include "engine/computer_turn.h"
#include "engine/display.h"
#include "engine/events.h"
#include "state/numbers.h"
#include "state/turn_values.h"

namespace zarnith {

namespace {

void deal_starting_deck(Game& g, int seat) {
  for (PlayerPile* pile : {&g.deck, &g.played, &g.discard, &g.hand, &g.constructs}) {
    pile_clear((*pile)[seat]);
  }
  g.honor_points[seat] = 0;
  Pile& deck = g.deck[seat];
  for (int i = 0; i < kStartingNovices; ++i) pile_append(deck, cards::novice);
  for (int i = 0; i < kStartingPikemen; ++i) pile_append(deck, cards::pikeman);
  pile_shuffle(deck, g.rng);
}

void build_center_deck(Game& g) {
  pile_clear(g.center_deck);
  pile_clear(g.banished);
  for (CardId id = 0; id < kCardCount; ++id) {
    if (card(id).is_base) continue;
    for (int i = 0; i < card(id).copies; ++i) pile_append(g.center_deck, id);
  }
  pile_shuffle(g.center_deck, g.rng);
}

void set_out_stock(Game& g) {
  const CardId stock[] = {cards::runeweaver, cards::shield_guard, cards::grave_imp};
  for (int i = 0; i < 3; ++i) {
    g.center_row[static_cast<std::size_t>(kStockRuneweaverSlot + i)] = stock[i];
  }
}

void choose_first_player(Game& g) {
  g.current_player = static_cast<std::int16_t>(uniform01(g.rng) * g.player_count);
  // The seat before the first player closes every round, so once the pool
  // runs out everyone has had the same number of turns.
  g.last_turn_player =
      static_cast<std::int16_t>(g.current_player == 0 ? g.player_count - 1 : g.current_player - 1);
}

}  // namespace

void new_game(Game& g, const Settings& settings) {
  g.player_count = static_cast<std::int16_t>(
      std::clamp<int>(read_number(settings.number_of_players), kMinPlayers, kMaxPlayers));
  deal_turn_values(g);
  begin_computer_turn_work(g);
  // The pool is never shown below 0; one dealt below 0 behaves as an empty
  // one anyway (it never ends the game).
  g.honor_pool = std::max<std::int16_t>(read_number(settings.honor), 0);
  for (std::size_t s = 0; s < settings.names.size(); ++s) g.player_names[s] = settings.names[s];

  for (int seat = 0; seat < g.player_count; ++seat) deal_starting_deck(g, seat);
  build_center_deck(g);
  for (int slot = 0; slot < kCenterRowSlots; ++slot) refill_center_slot(g, slot);
  set_out_stock(g);
  for (int seat = 0; seat < g.player_count; ++seat) draw_cards(g, seat, kHandSize);

  choose_first_player(g);
  g.action_mode = ActionMode::action;
  // The first turn's file is written by whoever dealt, once it is ready.
  emit_seat(g, EventType::dealt, g.current_player);
}

void refill_center_slot(Game& g, int slot) {
  // The stock slots are never refilled: taking a stock card leaves them be.
  if (slot < 0 || slot >= kCenterRowSlots) return;
  if (g.center_deck.empty()) {
    // Base cards were never part of the center deck and do not join it now.
    for (CardId id : g.banished) {
      if (!card(id).is_base) pile_append(g.center_deck, id);
    }
    pile_clear(g.banished);
    if (!g.simulating) pile_shuffle(g.center_deck, g.rng);
  }
  // With both piles empty the slot stays empty (-1) for the rest of the game.
  const CardId next = g.center_deck.empty() ? kNoCard : g.center_deck[0];
  g.center_row[static_cast<std::size_t>(slot)] = next;
  if (!g.simulating) {
    Event e;
    e.type = EventType::refilled;
    e.card = next;
    e.number = static_cast<std::int16_t>(slot);
    emit(g, e);
  }
  pile_remove_first(g.center_deck);
}

void draw_cards(Game& g, int seat, int count) {
  Pile& deck = g.deck[seat];
  Pile& hand = g.hand[seat];
  int left = count;
  while (left > 0) {
    if (deck.empty()) reshuffle_discard(g, seat);
    // Nothing left anywhere: the rest of the draw is skipped, silently.
    if (deck.empty()) break;
    // A whole run from the top at once; the cards keep their deck order.
    const int take = pile_move_top(deck, hand, left);
    if (take <= 0) break;
    left -= take;
  }
  cards_moved(g);
}

void reshuffle_discard(Game& g, int seat) {
  Pile& deck = g.deck[seat];
  Pile& discard = g.discard[seat];
  for (CardId id : discard) pile_append(deck, id);
  pile_clear(discard);
  // A search must see the same deck every time it looks, so while searching
  // the discard order becomes the draw order.
  if (!g.simulating) pile_shuffle(deck, g.rng);
  emit_seat(g, EventType::shuffled, seat);
}

}  // namespace zarnith
