#include "state/pile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zarnith {

int pile_length(const Pile& p) { return p.n; }

void pile_append(Pile& p, CardId card) {
  if (p.n >= kPileCapacity) return;
  p[p.n++] = card;
  pile_changed(p);
}

void pile_remove_at(Pile& p, int pos) {
  if (pos < 0 || pos >= p.n) return;
  std::copy(p.begin() + pos + 1, p.end(), p.begin() + pos);
  --p.n;
  // What is left of a sorted pile is still in order: only the version moves.
  ++p.version;
}

void pile_remove_first(Pile& p) { pile_remove_at(p, 0); }

void pile_insert_top(Pile& p, CardId card) {
  if (p.n >= kPileCapacity) return;
  std::copy_backward(p.begin(), p.end(), p.end() + 1);
  p[0] = card;
  ++p.n;
  pile_changed(p);
}

void pile_clear(Pile& p) {
  p.n = 0;
  pile_changed(p);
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
  for (; i + 1 < p.n && i + 9 <= kPileCapacity; i += 8) {
    const int k = first_greater(c + i);
    if (k < 8) return i + k;
  }
  for (; i + 1 < p.n; ++i) {
    if (c[i] > c[i + 1]) return i;
  }
  return p.n;
}

}  // namespace

void pile_sort(Pile& p) {
  // Insertion sort: piles are a few dozen cards, and most are already sorted
  // when the search asks again, so the sorted start is found eight cards at
  // a time. A card already in place is not written back, so a sorted pile is
  // only read, and keeps its version.
  if (p.sorted) return;
  bool moved = false;
  for (int i = first_descent(p) + 1; i < p.n; ++i) {
    const CardId v = p[i];
    if (p[i - 1] <= v) continue;
    int j = i;
    while (j > 0 && p[j - 1] > v) {
      p[j] = p[j - 1];
      --j;
    }
    p[j] = v;
    moved = true;
  }
  if (moved) pile_changed(p);
  p.sorted = true;
}

double uniform01(std::mt19937_64& rng) {
  // 53 random bits: every value is exact and below 1.
  return static_cast<double>(rng() >> 11) * 0x1.0p-53;
}

void pile_shuffle(Pile& p, std::mt19937_64& rng) {
  const int n = p.n;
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
  std::copy_n(result.begin(), n, p.begin());
  pile_changed(p);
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
  for (; i + 8 <= p.n; i += 8) {
    EightCards here;
    std::memcpy(&here, c + i, sizeof here);
    const int k = first_lane((here == first) | (here == second));
    if (k < 8) return i + k;
  }
  for (; i < p.n; ++i) {
    if (c[i] == a || c[i] == b) return i;
  }
  return -1;
}

}  // namespace zarnith
