#include "ui/layout.h"

#include <algorithm>

namespace zarnith::ui {

namespace {
constexpr int kFirstColumnCards = 8;
// The second column starts this far below the first card.
constexpr int kLaterColumnDrop = 600;
// The closest two cards of a column come: the top of a card's title.
constexpr int kSmallestActivityStep = 40;
}  // namespace

TwipPoint cascade_place(TwipPoint first, int i) {
  if (i < kFirstColumnCards) return {first.left, first.top + kCascadeStep * i};
  const int column_top = first.top + kLaterColumnDrop;
  // Cards whose title band still ends on the board.
  const int per_column = std::max(1, (kBoardHeight - kCascadeStep - column_top) / kCascadeStep + 1);
  const int k = i - kFirstColumnCards;
  const int column = 1 + k / per_column;
  const int row = k % per_column;
  return {first.left + kCascadeStep * column, column_top + kCascadeStep * row};
}

namespace {

// Card i of `count` from `first`: up to eight in one column as a cascade
// does; more in two columns side by side up to `right`, their cards drawn
// smaller, each column stepping down as far as the board allows.
TwipRect in_two_columns(TwipPoint first, int right, int i, int count) {
  if (count <= kFirstColumnCards) {
    return {first.left, first.top + kCascadeStep * i, kCardWidth, kCardHeight};
  }
  constexpr int kColumnGap = 30;
  const int width = (right - first.left - 2 * kColumnGap) / 2;
  const int height = kCardHeight * width / kCardWidth;
  const int per_column = std::max(kFirstColumnCards, (count + 1) / 2);
  const int room = kBoardHeight - kCascadeStep / 4 - first.top - height;
  const int step = std::min(kCascadeStep, room / (per_column - 1));
  const int column = std::min(1, i / per_column);
  const int row = i - column * per_column;
  return {first.left + column * (width + kColumnGap), first.top + step * row, width, height};
}

}  // namespace

TwipRect construct_place(TwipPoint first, int i, int count) {
  return in_two_columns(first, kConstructsRight, i, count);
}

TwipRect played_place(TwipPoint first, int i, int count) {
  return in_two_columns(first, kConstructsLeft, i, count);
}

TwipPoint activity_first(ActivityColumn column) {
  switch (column) {
    case ActivityColumn::played:
      return {4200, 480};
    case ActivityColumn::bought:
      return {8280, 480};
    case ActivityColumn::defeated:
      break;
  }
  return {10800, 480};
}

TwipPoint activity_place(ActivityColumn column, int i, int count) {
  const TwipPoint first = activity_first(column);
  const int room = kActivityBottom - first.top - kCardHeight;
  const int step = count <= 1 ? kCascadeStep
                              : std::clamp(room / (count - 1), kSmallestActivityStep, kCascadeStep);
  return {first.left, first.top + step * i};
}

}  // namespace zarnith::ui
