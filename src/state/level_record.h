// What a search level keeps to put the state back after each action it
// tries. It holds what the state record holds, laid out for speed: the seat
// that moves and everything the seats share in one list, the other seats in
// another. Few rules reach across the table, and each says so first
// (`other_seat_changes`), so the other seats are put back only when one of
// them has changed since the level was saved.
#pragma once

namespace zarnith {

struct Game;

// Saves the state into level slot `slot`, `seat` being the seat that moves.
void save_level(Game& g, int seat, int slot);
// Puts back what slot `slot` saved: everything when other seats have changed
// since, otherwise the moving seat and what all share.
void restore_level(Game& g, int slot);
// Told by a rule before it changes a seat other than the one that moves (its
// piles, constructs or Honor), and by a search as it starts: the other seats
// may have changed since it last saved a level, in turns of their own.
void other_seat_changes(Game& g);

}  // namespace zarnith
