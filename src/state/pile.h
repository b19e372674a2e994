// Piles of card ids. A pile keeps its length beside its slots, so counting is
// free; the -1 that ends a pile in a saved record is written by the record
// code, not stored here.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "cards/card_table.h"

namespace zarnith {

inline constexpr int kPileCapacity = 500;  // cards; slot 500 was the terminator's
// Rows of a player pile, one for each seat: four at most. The state record
// and the turn file hold as many rows as the game has seats.
inline constexpr int kSeatRows = 4;

// Eight cards (or other 16-bit values) side by side, handled at once.
using EightCards = CardId __attribute__((vector_size(16)));

// The cards are private: every change goes through the functions below, which
// move the version, so the search's restore (which puts back only the piles
// whose version moved) can never miss a change.
class Pile {
 public:
  int size() const { return n_; }
  bool empty() const { return n_ == 0; }
  CardId operator[](int i) const { return cards_[static_cast<std::size_t>(i)]; }
  const CardId* begin() const { return cards_.data(); }
  const CardId* end() const { return cards_.data() + n_; }
  // Moves on with every change to the cards, and is put back with them: a
  // search ply puts back only the piles whose version differs from the one
  // it saved.
  std::uint16_t version() const { return version_; }
  // Known to be in ascending order: set by pile_sort, and cleared by every
  // change that may break the order, so that the search, which sorts the
  // piles of every position it meets, looks again only at piles that changed.
  bool known_sorted() const { return sorted_; }

 private:
  std::array<CardId, kPileCapacity> cards_{};
  std::int16_t n_ = 0;
  std::uint16_t version_ = 0;
  bool sorted_ = false;

  CardId* cells() { return cards_.data(); }
  void changed() {
    ++version_;
    sorted_ = false;
  }

  friend void pile_append(Pile& p, CardId card);
  friend void pile_remove_at(Pile& p, int pos);
  friend void pile_insert_top(Pile& p, CardId card);
  friend void pile_clear(Pile& p);
  // Puts `card` at `pos`; a position outside the pile changes nothing.
  void pile_set(Pile& p, int pos, CardId card);
  // The pile becomes the `count` cards from `first` (at most the capacity).
  void pile_assign(Pile& p, const CardId* first, int count);
  // Puts back cards saved by the search with the version they had then, so
  // that a later restore sees the pile as unchanged since that save.
  void pile_put_back(Pile& p, const CardId* first, int count, std::uint16_t version);
  // Moves up to `count` cards from the top of `from` to the end of `to`,
  // keeping their order, as far as `to` has room; returns how many moved.
  int pile_move_top(Pile& from, Pile& to, int count);
  friend void pile_set(Pile& p, int pos, CardId card);
  friend void pile_assign(Pile& p, const CardId* first, int count);
  friend void pile_put_back(Pile& p, const CardId* first, int count, std::uint16_t version);
  friend int pile_move_top(Pile& from, Pile& to, int count);
  friend void pile_sort(Pile& p);
  friend void pile_shuffle(Pile& p, std::mt19937_64& rng);
};

// One value per seat, indexed by the seat's number.
template <typename T>
struct PerSeat {
  std::array<T, kSeatRows> seats{};

  T& operator[](int seat) { return seats[static_cast<std::size_t>(seat)]; }
  const T& operator[](int seat) const { return seats[static_cast<std::size_t>(seat)]; }
  auto begin() { return seats.begin(); }
  auto end() { return seats.end(); }
  auto begin() const { return seats.begin(); }
  auto end() const { return seats.end(); }
  static constexpr int size() { return kSeatRows; }
};

// A pile for each seat.
using PlayerPile = PerSeat<Pile>;

int pile_length(const Pile& p);
// Appends a card. A full pile is left as it is: the game never holds that
// many cards, and writing past the end would corrupt the neighbouring pile.
void pile_append(Pile& p, CardId card);
// Entries after `pos` move down one slot; a position at or beyond the end
// changes nothing.
void pile_remove_at(Pile& p, int pos);
void pile_remove_first(Pile& p);
// Puts a card on top (slot 0); every card moves one down.
void pile_insert_top(Pile& p, CardId card);
void pile_clear(Pile& p);
// Puts `card` at `pos`; a position outside the pile changes nothing.
void pile_set(Pile& p, int pos, CardId card);
// The pile becomes the `count` cards from `first` (at most the capacity).
void pile_assign(Pile& p, const CardId* first, int count);
// Puts back cards saved by the search with the version they had then, so
// that a later restore sees the pile as unchanged since that save.
void pile_put_back(Pile& p, const CardId* first, int count, std::uint16_t version);
// Moves up to `count` cards from the top of `from` to the end of `to`,
// keeping their order, as far as `to` has room; returns how many moved.
int pile_move_top(Pile& from, Pile& to, int count);
// Ascending card ids, equal ids keeping their order. A pile known to be
// sorted is left as it is, unread.
void pile_sort(Pile& p);
// Uniform values in [0, 1) from the game's generator.
double uniform01(std::mt19937_64& rng);
// A uniformly random permutation: each entry in turn goes to a uniformly
// chosen free slot. Lists of 0 or 1 entries are unchanged.
void pile_shuffle(Pile& p, std::mt19937_64& rng);
// The first position of `card`, or -1.
int pile_find(const Pile& p, CardId card);
// The first position of either card, or -1.
int pile_find_either(const Pile& p, CardId a, CardId b);

}  // namespace zarnith
