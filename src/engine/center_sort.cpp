/*
 * Sorts the six center-row slots by insertion: each card moves in front of the first earlier card
 * that sorts after it, so equal cards keep their order and empty (negative) slots end up last.
 */
#include "engine/center_sort.h"

namespace zarnith {

namespace {

constexpr int kMonsterPremium = 10;

int sort_key(CardId c) {
  const Card& k = card(c);
  // A monster needing 3 Power keys 13, so it sorts after a hero costing 12.
  return k.is_monster() ? k.power + kMonsterPremium : k.cost;
}

// Whether `d` belongs after `c`.
bool sorts_after(CardId d, CardId c) {
  if (d < 0) return c >= 0;
  if (c < 0) return false;
  const int kc = sort_key(c), kd = sort_key(d);
  return kc < kd || (kc == kd && card(c).honor < card(d).honor);
}

}  // namespace

void sort_center_row(std::array<CardId, kCenterSlots>& row) {
  constexpr int kRowSlots = 6;
  for (int i = 1; i < kRowSlots; ++i) {
    const CardId c = row[static_cast<std::size_t>(i)];
    for (int j = 0; j < i; ++j) {
      // An equal key and equal Honor is not "after", so the card stays put.
      if (!sorts_after(row[static_cast<std::size_t>(j)], c)) continue;
      for (int k = i; k > j; --k)
        row[static_cast<std::size_t>(k)] = row[static_cast<std::size_t>(k - 1)];
      row[static_cast<std::size_t>(j)] = c;
      break;
    }
  }
}

}  // namespace zarnith
