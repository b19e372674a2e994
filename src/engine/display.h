// The rules' calls to the board. While a computer player searches ahead the
// rules run thousands of trial moves; these wrappers are the one place that
// knows it, and return at once without building any text.
#pragma once

#include <string>
#include <string_view>

#include "engine/board.h"
#include "state/game.h"

namespace zarnith {

namespace detail {
inline void append_part(std::string& s, std::string_view part) { s += part; }
inline void append_part(std::string& s, const std::string& part) { s += part; }
inline void append_part(std::string& s, const char* part) { s += part; }
void append_part(std::string& s, int number);
}  // namespace detail

// Joins the parts into one text (numbers as plain decimals).
template <typename... Parts>
std::string join(const Parts&... parts) {
  std::string s;
  (detail::append_part(s, parts), ...);
  return s;
}

template <typename... Parts>
void show_prompt(Game& g, const Parts&... parts) {
  if (g.simulating) return;
  g.board.show_prompt(join(parts...));
}

// Hides the prompt whether or not a search is running.
inline void hide_prompt(Game& g) { g.board.hide_prompt(); }

// Puts the cards the person sees in their shown order, then redraws.
void refresh_lists(Game& g);
void set_image(Game& g, ImageZone zone, int index, CardId card);
void show_done_button(Game& g, std::string_view caption);
void hide_done_button(Game& g);
void show_continue(Game& g);
void hide_choices(Game& g);
void show_piles(Game& g);
void hide_piles(Game& g);
void load_pictures(Game& g, PileKind kind, int seat, std::string_view title);
void hide_viewer(Game& g);
void clear_log(Game& g);
void show_seat_rows(Game& g, int player_count);
void set_last_turn(Game& g, std::string_view text);
void set_pool_alarm(Game& g, bool on);
void show_end_game(Game& g, std::string_view text);
void hide_end_game(Game& g);
// An OK box outside a search.
void message(Game& g, std::string_view text);
// A consistency report, shown even during a search.
void diagnostic(const Game& g, std::string_view text);

// Length of a seat's pile, with the board's diagnostics for a seat beyond
// the four the board has room for and for a pile that has grown implausibly.
int pile_length(const Game& g, const PlayerPile& pile, int seat);

// The player pile of a kind.
PlayerPile& pile_of(Game& g, PileKind kind);

}  // namespace zarnith
