#include "state/pile.h"

#include <algorithm>

namespace zarnith {

int pile_length(const Pile& p) { return p.n; }

void pile_append(Pile& p, CardId card) {
  if (p.n >= kPileCapacity) return;
  p[p.n++] = card;
}

void pile_remove_at(Pile& p, int pos) {
  if (pos < 0 || pos >= p.n) return;
  std::copy(p.begin() + pos + 1, p.end(), p.begin() + pos);
  --p.n;
}

void pile_remove_first(Pile& p) { pile_remove_at(p, 0); }

void pile_insert_top(Pile& p, CardId card) {
  if (p.n >= kPileCapacity) return;
  std::copy_backward(p.begin(), p.end(), p.end() + 1);
  p[0] = card;
  ++p.n;
}

void pile_clear(Pile& p) { p.n = 0; }

void pile_sort(Pile& p) {
  // Insertion sort: piles are a few dozen cards, and most are already sorted
  // when the search asks again. A card already in place is not written back,
  // so a sorted pile is only read.
  for (int i = 1; i < p.n; ++i) {
    const CardId v = p[i];
    if (p[i - 1] <= v) continue;
    int j = i;
    while (j > 0 && p[j - 1] > v) {
      p[j] = p[j - 1];
      --j;
    }
    p[j] = v;
  }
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
}

int pile_find(const Pile& p, CardId card) {
  const auto* it = std::find(p.begin(), p.end(), card);
  return it == p.end() ? -1 : static_cast<int>(it - p.begin());
}

}  // namespace zarnith
