/*
 * Forwards the rules' display requests to the game's board, dropping each one while g.simulating
 * is set so that a search's trial moves draw nothing; diagnostic is the only call here that
 * reaches the board during a search. Alongside sit the integer part of join, the pile-length check
 * that reports oversized piles, and the lookup from a pile kind to the game's per-seat piles.
 */
#include "engine/display.h"

#include <charconv>

#include "engine/shown_order.h"

namespace zarnith {

// Writes the number in decimal with to_chars; 16 bytes is more than the 11 characters of the
// longest 32-bit int, -2147483648, so r.ptr marks the end of the digits.
void detail::append_part(std::string& s, int number) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, number);
  s.append(buf, r.ptr);
}

void refresh_lists(Game& g) {
  if (g.simulating) return;
  order_shown_cards(g);
  g.board.refresh_lists(g);
}

void set_image(Game& g, ImageZone zone, int index, CardId card) {
  if (g.simulating) return;
  g.board.set_image(zone, index, card);
}

void show_done_button(Game& g, std::string_view caption) {
  if (g.simulating) return;
  g.board.show_done_button(caption);
}

void hide_done_button(Game& g) {
  if (g.simulating) return;
  g.board.hide_done_button();
}

void show_continue(Game& g) {
  if (g.simulating) return;
  g.board.show_continue();
}

void hide_choices(Game& g) {
  if (g.simulating) return;
  g.board.hide_choices();
}

void show_piles(Game& g) {
  if (g.simulating) return;
  g.board.show_piles();
}

void hide_piles(Game& g) {
  if (g.simulating) return;
  g.board.hide_piles();
}

void load_pictures(Game& g, PileKind kind, int seat, std::string_view title) {
  if (g.simulating) return;
  g.board.load_pictures(pile_of(g, kind)[static_cast<std::size_t>(seat)], kind, seat, title);
}

void hide_viewer(Game& g) {
  if (g.simulating) return;
  g.board.hide_viewer();
}

void clear_log(Game& g) {
  if (g.simulating) return;
  g.board.clear_log();
}

void show_seat_rows(Game& g, int player_count) {
  if (g.simulating) return;
  g.board.show_seat_rows(player_count);
}

void set_last_turn(Game& g, std::string_view text) {
  if (g.simulating) return;
  g.board.set_last_turn(text);
}

void set_pool_alarm(Game& g, bool on) {
  if (g.simulating) return;
  g.board.set_pool_alarm(on);
}

void show_end_game(Game& g, std::string_view text) {
  if (g.simulating) return;
  g.board.show_end_game(text);
}

void hide_end_game(Game& g) {
  if (g.simulating) return;
  g.board.hide_end_game();
}

void message(Game& g, std::string_view text) {
  if (g.simulating) return;
  g.board.message(text);
}

// Reaches the board whatever g.simulating says, and takes a const Game so consistency checks in
// const code can call it.
void diagnostic(const Game& g, std::string_view text) { g.board.message(text); }

int pile_length(const Game& g, const PlayerPile& pile, int seat) {
  // A seat outside the board's rows is reported and counted as an empty pile, so the rows are
  // never indexed past their end.
  if (seat < 0 || seat >= kSeatRows) {
    diagnostic(g, join("Index: ", seat));
    return 0;
  }
  const Pile& row = pile[seat];
  // A row past 400 cards means cards are being made from nothing somewhere:
  // say so once per card beyond, with the sizes that help find the leak.
  for (int count = 401; count <= row.size(); ++count) {
    // Each round repeats all four reports: a row of 403 cards gives three rounds, 401 through 403.
    diagnostic(g, join("Blown up... looking for index ", seat));
    diagnostic(g, join("Hand size: ", g.hand[seat].size()));
    diagnostic(g, join("Discard size: ", g.discard[seat].size()));
    diagnostic(g, join("Deck size: ", g.deck[seat].size()));
  }
  return row.size();
}

PlayerPile& pile_of(Game& g, PileKind kind) {
  // PileKind::discard, and any value outside the four kinds, leaves the switch and gets the
  // discard pile, so every call returns a real pile.
  switch (kind) {
    case PileKind::hand:
      return g.hand;
    case PileKind::deck:
      return g.deck;
    case PileKind::constructs:
      return g.constructs;
    case PileKind::discard:
      break;
  }
  return g.discard;
}

}  // namespace zarnith
