#include "state/pile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zarnith {

int pile_length(const Pile& p) { return p.size(); }

void pile_append(Pile& p, CardId card) {
  if (p.n_ >= kPileCapacity) return;
  p.cells()[p.n_++] = card;
  p.changed();
}

void pile_remove_at(Pile& p, int pos) {
  if (pos < 0 || pos >= p.n_) return;
  std::copy(p.cells() + pos + 1, p.cells() + p.n_, p.cells() + pos);
  --p.n_;
  // What is left of a sorted pile is still in order: only the version moves.
  ++p.version_;
}

void pile_remove_first(Pile& p) { pile_remove_at(p, 0); }

void pile_insert_top(Pile& p, CardId card) {
  if (p.n_ >= kPileCapacity) return;
  std::copy_backward(p.cells(), p.cells() + p.n_, p.cells() + p.n_ + 1);
  p.cells()[0] = card;
  ++p.n_;
  p.changed();
}

void pile_clear(Pile& p) {
  p.n_ = 0;
  p.changed();
}

void pile_set(Pile& p, int pos, CardId card) {
  if (pos < 0 || pos >= p.n_) return;
  p.cells()[pos] = card;
  p.changed();
}

void pile_assign(Pile& p, const CardId* first, int count) {
  count = std::clamp(count, 0, kPileCapacity);
  std::copy_n(first, count, p.cells());
  p.n_ = static_cast<std::int16_t>(count);
  p.changed();
}

void pile_put_back(Pile& p, const CardId* first, int count, std::uint16_t version) {
  count = std::clamp(count, 0, kPileCapacity);
  std::copy_n(first, count, p.cells());
  p.n_ = static_cast<std::int16_t>(count);
  p.version_ = version;
  p.sorted_ = false;
}

int pile_move_top(Pile& from, Pile& to, int count) {
  const int take = std::min({count, static_cast<int>(from.n_), kPileCapacity - to.n_});
  if (take <= 0) return 0;
  std::copy_n(from.cells(), take, to.cells() + to.n_);
  to.n_ = static_cast<std::int16_t>(to.n_ + take);
  std::copy(from.cells() + take, from.cells() + from.n_, from.cells());
  from.n_ = static_cast<std::int16_t>(from.n_ - take);
  to.changed();
  from.changed();
  return take;
}

namespace {

// The first lane a comparison holds in, or 8 when none.
int first_lane(EightCards holds) {
  std::uint64_t halves[2];
  std::memcpy(halves, &holds, sizeof halves);
  if (halves[0] != 0) return std::countr_zero(halves[0]) / 16;
  if (halves[1] != 0) return 4 + std::countr_zero(halves[1]) / 16;
  return 8;
}

// The first of the eight pairs from `from` on whose first card is the
// greater, as an offset from `from`; 8 when there is none.
int first_greater(const CardId* from) {
  EightCards here, next;
  std::memcpy(&here, from, sizeof here);
  std::memcpy(&next, from + 1, sizeof next);
  return first_lane(here > next);
}

// Where the first card placed before a smaller one is; when there is none,
// a position at or past the pile's last card. The last few pairs are read
// as a block of eight too, from the pile's room past its end: a card out of
// place found there comes after every card of the pile.
int first_descent(const Pile& p) {
  const CardId* c = p.begin();
  int i = 0;
  for (; i + 1 < p.size() && i + 9 <= kPileCapacity; i += 8) {
    const int k = first_greater(c + i);
    if (k < 8) return i + k;
  }
  for (; i + 1 < p.size(); ++i) {
    if (c[i] > c[i + 1]) return i;
  }
  return p.size();
}

}  // namespace

void pile_sort(Pile& p) {
  // Insertion sort: piles are a few dozen cards, and most are already sorted
  // when the search asks again, so the sorted start is found eight cards at
  // a time. A card already in place is not written back, so a sorted pile is
  // only read, and keeps its version.
  if (p.sorted_) return;
  CardId* c = p.cells();
  bool moved = false;
  for (int i = first_descent(p) + 1; i < p.n_; ++i) {
    const CardId v = c[i];
    if (c[i - 1] <= v) continue;
    int j = i;
    while (j > 0 && c[j - 1] > v) {
      c[j] = c[j - 1];
      --j;
    }
    c[j] = v;
    moved = true;
  }
  if (moved) p.changed();
  p.sorted_ = true;
}

double uniform01(std::mt19937_64& rng) {
  // 53 random bits: every value is exact and below 1.
  return static_cast<double>(rng() >> 11) * 0x1.0p-53;
}

void pile_shuffle(Pile& p, std::mt19937_64& rng) {
  const int n = p.n_;
  if (n < 2) return;
  std::array<bool, kPileCapacity> taken{};
  std::array<CardId, kPileCapacity> result{};
  for (int i = 0; i < n; ++i) {
    int r = 0;
    do {
      r = static_cast<int>(uniform01(rng) * n);
    } while (taken[static_cast<std::size_t>(r)]);
    taken[static_cast<std::size_t>(r)] = true;
    result[static_cast<std::size_t>(r)] = p[i];
  }
  std::copy_n(result.begin(), n, p.cells());
  p.changed();
}

int pile_find(const Pile& p, CardId card) {
  const auto* it = std::find(p.begin(), p.end(), card);
  return it == p.end() ? -1 : static_cast<int>(it - p.begin());
}

int pile_find_either(const Pile& p, CardId a, CardId b) {
  const CardId* c = p.begin();
  const EightCards first = EightCards{} + a;
  const EightCards second = EightCards{} + b;
  int i = 0;
  for (; i + 8 <= p.size(); i += 8) {
    EightCards here;
    std::memcpy(&here, c + i, sizeof here);
    const int k = first_lane((here == first) | (here == second));
    if (k < 8) return i + k;
  }
  for (; i < p.size(); ++i) {
    if (c[i] == a || c[i] == b) return i;
  }
  return -1;
}

}  // namespace zarnith
