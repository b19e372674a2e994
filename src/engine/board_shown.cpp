#include "engine/board_shown.h"

#include "engine/display.h"
#include "engine/message_words.h"

namespace zarnith {

namespace {

// What the game's own state decides on the board.
void show_from_state(Game& g) {
  show_seat_rows(g, g.player_count);
  set_last_turn(g, last_turn_text(g));
  set_pool_alarm(g, g.game_ending == 1);
  for (int slot = 0; slot < kCenterRowSlots; ++slot) {
    set_image(g, ImageZone::center, slot, g.center_row[static_cast<std::size_t>(slot)]);
  }
  for (int k = 0; k < kStockImpSlot - kStockRuneweaverSlot + 1; ++k) {
    set_image(g, ImageZone::stock, k,
              g.center_row[static_cast<std::size_t>(kStockRuneweaverSlot + k)]);
  }
}

void show_activity(Game& g, const BoardShown& s) {
  hide_choices(g);
  if (!s.activity_open || g.simulating) return;
  Board& board = g.board;
  for (const ActivityEntry& e : s.ai_played) board.add_ai_play(g, e.card, e.marked);
  for (const ActivityEntry& e : s.ai_bought) board.add_ai_buy(g, e.card, e.marked);
  for (const ActivityEntry& e : s.ai_defeated) board.add_ai_defeat(g, e.card, e.marked);
  // An area opened by a turn that has shown no card yet opens all the same.
  if (s.ai_played.empty() && s.ai_bought.empty() && s.ai_defeated.empty()) {
    board.add_ai_buy(g, kNoCard, false);
  }
}

}  // namespace

void show_again(Game& g, const BoardShown& s) {
  show_from_state(g);
  show_activity(g, s);
  if (s.continue_visible) show_continue(g);
  hide_end_game(g);
  if (s.end_game_visible) show_end_game(g, s.end_game_text);
  if (s.piles_visible) {
    show_piles(g);
  } else {
    hide_piles(g);
  }
  // A hidden prompt and a hidden button keep the text they last showed.
  show_prompt(g, s.prompt);
  if (!s.prompt_visible) hide_prompt(g);
  show_done_button(g, s.done_caption);
  if (!s.done_visible) hide_done_button(g);
  if (s.viewer_visible) {
    load_pictures(g, s.viewer_kind, s.viewer_seat, s.viewer_title);
  } else {
    hide_viewer(g);
  }
  refresh_lists(g);
}

}  // namespace zarnith
