/*
 * Carries out each Board call by storing what it would show in the public fields the header
 * declares, so a game can run without a window and its display state can be read back afterwards.
 * The hiding calls mostly clear a visibility flag and leave the last text in place. shown() then
 * gathers the visible parts into one snapshot.
 */
#include "engine/headless_board.h"

namespace zarnith {

// The window's refresh also runs a self-check and may sort piles; a board
// that draws nothing has nothing to refresh.
void HeadlessBoard::refresh_lists(const Game&) { ++refreshes; }
// No pictures are kept, so an image set here is dropped.
void HeadlessBoard::set_image(ImageZone, int, CardId) {}
void HeadlessBoard::append(std::string_view line) { log.emplace_back(line); }
void HeadlessBoard::clear_log() { log.clear(); }
// Only shortens the log: cutting 5 lines to 3 keeps the first 3, while cutting them to 5 or to 8
// keeps all 5.
void HeadlessBoard::cut_log(std::size_t lines) {
  if (lines < log.size()) log.resize(lines);
}

void HeadlessBoard::show_prompt(std::string_view text) {
  prompt = text;
  prompt_visible = true;
}
// The prompt text stays after hiding, and shown() still copies it, with prompt_visible false.
void HeadlessBoard::hide_prompt() { prompt_visible = false; }
void HeadlessBoard::show_piles() { piles_visible = true; }
void HeadlessBoard::hide_piles() { piles_visible = false; }

void HeadlessBoard::add_ai_play(const Game&, CardId card, bool marked) {
  activity_open = true;
  ai_played.push_back({card, marked});
}
// The panel opens even for a negative card id, but only a real card joins the list; add_ai_defeat
// does the same.
void HeadlessBoard::add_ai_buy(const Game&, CardId card, bool marked) {
  activity_open = true;
  if (card >= 0) ai_bought.push_back({card, marked});
}
void HeadlessBoard::add_ai_defeat(const Game&, CardId card, bool marked) {
  activity_open = true;
  if (card >= 0) ai_defeated.push_back({card, marked});
}
// Closing the panel also hides Continue and empties all three lists, so the next computer turn
// starts from empty lists.
void HeadlessBoard::hide_choices() {
  activity_open = false;
  ai_played.clear();
  ai_bought.clear();
  ai_defeated.clear();
  continue_visible = false;
}
void HeadlessBoard::show_continue() { continue_visible = true; }

void HeadlessBoard::show_done_button(std::string_view caption) {
  done_caption = caption;
  done_visible = true;
}
void HeadlessBoard::hide_done_button() { done_visible = false; }

// Copies the pile's cards, so later changes to the pile leave the viewer's list as it was.
void HeadlessBoard::load_pictures(const Pile& pile, PileKind kind, int seat,
                                  std::string_view title) {
  viewer_cards.assign(pile.begin(), pile.end());
  viewer_kind = kind;
  viewer_seat = seat;
  viewer_title = title;
  viewer_visible = true;
}
void HeadlessBoard::hide_viewer() { viewer_visible = false; }
bool HeadlessBoard::viewer_shows(PileKind kind, int seat) const {
  return viewer_visible && viewer_kind == kind && viewer_seat == seat;
}

void HeadlessBoard::show_seat_rows(int player_count) { seat_rows = player_count; }
void HeadlessBoard::set_last_turn(std::string_view text) { last_turn = text; }
void HeadlessBoard::set_pool_alarm(bool on) { pool_alarm = on; }
void HeadlessBoard::show_end_game(std::string_view text) {
  end_game_text = text;
  end_game_visible = true;
}
void HeadlessBoard::hide_end_game() { end_game_visible = false; }

void HeadlessBoard::message(std::string_view text) { messages.emplace_back(text); }

Settings HeadlessBoard::settings() { return current_settings; }

// log, messages, viewer_cards, seat_rows, last_turn, pool_alarm and refreshes stay out of the
// snapshot.
BoardShown HeadlessBoard::shown() const {
  BoardShown s;
  s.prompt_visible = prompt_visible;
  s.prompt = prompt;
  s.done_visible = done_visible;
  s.done_caption = done_caption;
  s.piles_visible = piles_visible;
  s.activity_open = activity_open;
  s.ai_played = ai_played;
  s.ai_bought = ai_bought;
  s.ai_defeated = ai_defeated;
  s.continue_visible = continue_visible;
  // A hidden result or viewer tells nothing worth keeping.
  s.end_game_visible = end_game_visible;
  if (end_game_visible) s.end_game_text = end_game_text;
  s.viewer_visible = viewer_visible;
  if (viewer_visible) {
    s.viewer_kind = viewer_kind;
    s.viewer_seat = viewer_seat;
    s.viewer_title = viewer_title;
  }
  return s;
}

}  // namespace zarnith
