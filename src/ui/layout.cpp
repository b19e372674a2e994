#include "ui/layout.h"

#include <algorithm>

namespace zarnith::ui {

namespace {
constexpr int kFirstColumnCards = 8;
// The second column starts this far below the first card.
constexpr int kLaterColumnDrop = 600;
constexpr int kPlayedColumnCards = 7;
constexpr int kPlayedColumnGap = 2000;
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

TwipPoint activity_place(ActivityColumn column, int i) {
  const TwipPoint first = activity_first(column);
  if (column == ActivityColumn::played && i >= kPlayedColumnCards) {
    return {first.left + kPlayedColumnGap, first.top + kCascadeStep * (i - kPlayedColumnCards)};
  }
  return {first.left, first.top + kCascadeStep * i};
}

}  // namespace zarnith::ui
