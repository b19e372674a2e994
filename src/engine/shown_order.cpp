/*
 * Sorts the piles the person sees and, when the settings ask, the center row, then shows the
 * center pictures in their new order.
 */
#include "engine/shown_order.h"

#include "engine/board.h"
#include "engine/center_sort.h"
#include "engine/display.h"

namespace zarnith {

void order_shown_cards(Game& g) {
  if (g.simulating) return;
  if (g.human_seat != kNoSeat) {
    pile_sort(g.hand[g.human_seat]);
    pile_sort(g.played[g.human_seat]);
    pile_sort(g.discard[g.human_seat]);
  }
  if (!g.board.settings().sort_center) return;
  sort_center_row(g.center_row);
  for (int slot = 0; slot < kCenterRowSlots; ++slot)
    set_image(g, ImageZone::center, slot, g.center_row[static_cast<std::size_t>(slot)]);
}

}  // namespace zarnith
