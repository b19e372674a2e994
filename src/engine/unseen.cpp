#include "engine/unseen.h"

#include <algorithm>

namespace zarnith {

namespace {

// A seat's hand and deck together, sorted or else shuffled by `rng`, dealt
// again into a hand of the same size and a deck of the rest.
void redeal_hand_and_deck(Game& g, int seat, std::mt19937_64* rng = nullptr) {
  Pile& hand = g.hand[seat];
  Pile& deck = g.deck[seat];
  std::vector<CardId> cards(hand.begin(), hand.end());
  cards.insert(cards.end(), deck.begin(), deck.end());
  std::sort(cards.begin(), cards.end());
  if (rng != nullptr) std::shuffle(cards.begin(), cards.end(), *rng);
  const int in_hand = hand.size();
  pile_clear(hand);
  pile_clear(deck);
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    pile_append(i < in_hand ? hand : deck, cards[static_cast<std::size_t>(i)]);
  }
}

}  // namespace

UnseenMark mark_unseen(const Game& g) {
  UnseenMark mark;
  for (int seat = 0; seat < g.player_count; ++seat) {
    mark.deck_sizes.push_back(g.deck[seat].size());
    mark.hand_sizes.push_back(g.hand[seat].size());
  }
  mark.center_deck_size = g.center_deck.size();
  mark.rng = g.rng;
  return mark;
}

bool came_to_light(const Game& g, const UnseenMark& mark, int acting_seat) {
  if (g.rng != mark.rng || g.center_deck.size() != mark.center_deck_size) return true;
  for (int seat = 0; seat < g.player_count; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    if (i >= mark.deck_sizes.size() || g.deck[seat].size() != mark.deck_sizes[i]) return true;
    if (seat != acting_seat && g.hand[seat].size() != mark.hand_sizes[i]) return true;
  }
  return false;
}

void hide_unseen_order(Game& g, int seat) {
  pile_sort(g.deck[seat]);
  pile_sort(g.center_deck);
  for (int other = 0; other < g.player_count; ++other) {
    if (other != seat) redeal_hand_and_deck(g, other);
  }
}

void deal_unseen(Game& g, int seat, std::mt19937_64& rng) {
  pile_shuffle(g.deck[seat], rng);
  pile_shuffle(g.center_deck, rng);
  for (int other = 0; other < g.player_count; ++other) {
    if (other != seat) redeal_hand_and_deck(g, other, &rng);
  }
  // Other seats' hands changed under any search that saved them.
  other_seat_changes(g);
}

}  // namespace zarnith
