// What a search keeps at each ply to put the state back after each
// candidate it tries. It holds what the state record holds, laid out for speed: the seat
// that moves and everything the seats share in one list, the other seats in
// another. Few rules reach across the table, and each says so first
// (`other_seat_changes`, in game.h), so the other seats are put back only
// when one of them has changed since the ply was saved.
#pragma once

namespace zarnith {

struct Game;
struct SearchBook;

// Saves the state into ply slot `slot`, `seat` being the seat that moves.
void save_ply(const Game& g, SearchBook& book, int seat, int slot);
// Puts back what slot `slot` saved: everything when other seats have changed
// since, otherwise the moving seat and what all share.
void restore_ply(Game& g, const SearchBook& book, int slot);

}  // namespace zarnith
