// What the person at the board cannot see: the order of every deck and of
// the center deck, and the other seats' hands. A hint must not lean on it,
// and an undo must not go back past a moment when some of it came to light.
#pragma once

#include <random>
#include <vector>

#include "state/game.h"

namespace zarnith {

// Enough of a position to tell, later, whether anything hidden came to light
// meanwhile: a card drawn, a center card turned up, a shuffle, a card taken at
// random from a hand.
struct UnseenMark {
  std::vector<int> deck_sizes;
  std::vector<int> hand_sizes;
  int center_deck_size = 0;
  std::mt19937_64 rng;
};

UnseenMark mark_unseen(const Game& g);
// True when, since the mark, a deck or the center deck was drawn from or
// reshuffled, the random generator was used, or a hand other than the
// acting seat's changed size (a card taken from it).
bool came_to_light(const Game& g, const UnseenMark& mark, int acting_seat);

// Puts everything `seat` cannot see into an order that tells nothing: every
// deck and the center deck sorted by card, and each other seat's hand and
// deck dealt again, sorted, from the two together. What anyone can count
// (how many cards, which cards a seat owns) stays as it was.
void hide_unseen_order(Game& g, int seat);

// Deals everything `seat` cannot see again, at random from `rng`, out of
// what it has not seen: its own deck in a new order, the center deck in a
// new order, and each other seat's hand and deck dealt again from the two
// together. Its own hand and everything open on the table stay as they are,
// and so does every count: what a seat owns, how many cards each pile holds.
void deal_unseen(Game& g, int seat, std::mt19937_64& rng);

}  // namespace zarnith
