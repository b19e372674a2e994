#include "engine/board.h"

#include "engine/log_words.h"
#include "engine/message_words.h"
#include "engine/prompt_words.h"
#include "state/game.h"

namespace zarnith {

namespace {

// The computer's activity area shows what a computer seat does in its own
// turn: its plays and uses, and what it acquires and defeats (marked: for
// free).
void show_activity(Board& board, const Game& g, const Event& e) {
  if (is_human(g, g.current_player)) return;
  switch (e.type) {
    case EventType::played:
      board.add_ai_play(g, e.card, false);
      break;
    case EventType::used:
      board.add_ai_play(g, e.card, true);
      break;
    case EventType::acquired:
      board.add_ai_buy(g, e.card, e.free);
      break;
    case EventType::defeated:
      board.add_ai_defeat(g, e.card, e.free);
      break;
    default:
      break;
  }
}

void show_question(Board& board, const Game& g, const Event& e) {
  const PromptShown shown = prompt_shown(e.prompt, e.number);
  switch (shown.done) {
    case DoneButton::show:
      board.show_done_button(shown.caption);
      break;
    case DoneButton::hide:
      board.hide_done_button();
      break;
    case DoneButton::leave:
      break;
  }
  if (!shown.visible) {
    board.hide_prompt();
    return;
  }
  board.show_prompt(shown.text);
  if (shown.shows_discard && e.seat >= 0) {
    board.load_pictures(g.discard[e.seat], PileKind::discard, e.seat, "Your Discard Pile");
  }
}

// The person's turn goes on: once the game is over the result lies where the
// center row was, and nothing may cover it; a pending choice keeps its own
// prompt and button.
void show_turn_going_on(Board& board, const Game& g) {
  if (g.action_mode != ActionMode::review) board.show_piles();
  if (g.action_mode != ActionMode::action) return;
  const PromptShown shown = prompt_shown(Prompt::main, 0);
  board.show_prompt(shown.text);
  board.show_done_button(shown.caption);
}

// Whatever a previous game or a pending choice left on the board goes; a
// previous game may have left the labels red.
void show_new_game(Board& board, const Game& g) {
  board.hide_prompt();
  board.hide_done_button();
  board.clear_log();
  board.hide_end_game();
  board.hide_choices();
  board.show_piles();
  board.show_seat_rows(g.player_count);
  for (int slot = 0; slot < kCenterSlots; ++slot) {
    const CardId c = g.center_row[static_cast<std::size_t>(slot)];
    if (slot < kCenterRowSlots) board.set_image(ImageZone::center, slot, c);
    if (slot >= kStockRuneweaverSlot && slot <= kStockImpSlot)
      board.set_image(ImageZone::stock, slot - kStockRuneweaverSlot, c);
  }
  board.set_last_turn(last_turn_text(g));
  board.set_pool_alarm(false);
}

void show_state_change(Board& board, const Game& g, const Event& e) {
  switch (e.type) {
    case EventType::moved:
      board.refresh_lists(g);
      break;
    case EventType::turn_began:
      // Redo Turn keeps the lines written before this and takes back the rest.
      board.set_turn_log_start(board.log_lines().size());
      break;
    case EventType::dealt:
      show_new_game(board, g);
      break;
    case EventType::refilled:
      board.set_image(ImageZone::center, e.number, e.card);
      break;
    case EventType::asked:
      show_question(board, g, e);
      break;
    case EventType::answered:
      board.hide_viewer();
      break;
    case EventType::resumed:
      show_turn_going_on(board, g);
      break;
    case EventType::waiting:
      board.show_continue();
      break;
    case EventType::turn_ended:
      // Continue has been clicked: the finished computer turn's cards go.
      if (!is_human(g, e.seat)) board.hide_choices();
      break;
    case EventType::cut_short:
      board.hide_prompt();
      board.hide_done_button();
      board.hide_choices();
      board.message(turn_cut_short_text(g, e.seat));
      break;
    case EventType::pool_emptied:
      board.set_pool_alarm(true);
      break;
    case EventType::turn_not_saved:
      board.message(turn_not_saved_text(g));
      break;
    case EventType::fault:
      board.message(fault_text(e));
      break;
    case EventType::game_ended:
      board.message(game_result_text(g));
      board.hide_piles();
      board.show_end_game(end_of_game_text(g));
      break;
    default:
      break;
  }
}

}  // namespace

void Board::play(const Game& g, const Event& e) {
  lines_.clear();
  zarnith::log_lines(e, g.player_names, lines_);
  for (const std::string& line : lines_) append(line);
  show_activity(*this, g, e);
  show_state_change(*this, g, e);
}

}  // namespace zarnith
