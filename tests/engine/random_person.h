// The person at the board as a random clicker: every input the window passes
// on to the rules (card clicks by zone, the Done and Continue buttons, the
// keys, the scoreboard numbers that open the pile viewer), picked at random
// from a seed, but mostly among the inputs that answer the current mode, so
// that a game gets on to its end.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/headless_board.h"
#include "state/game.h"

namespace zarnith::test {

enum class Input {
  hand,          // hand_clicked
  center,        // center_clicked, slots 0-5 the row and 6-8 the stock
  played,        // played_clicked
  construct,     // construct_clicked
  viewer,        // viewer_clicked
  done,          // the Done / decline button, and the D key
  go_on,         // the Continue button, and Space
  autoplay,      // the A key
  open_viewer,   // a scoreboard number: the viewer opens on a seat's pile
  close_viewer,  // the viewer's window closed
  redo,          // the R key
  new_game,      // the N key
  yes,           // the answers to a question of the rules
  no,
};

// What the person takes, three times in four, when he clicks an offer on his
// turn: the dearest he can pay for, or the dearest construct, or what gives
// the most Power. Drawn for each game, so that some games see him hold
// several constructs and some see him defeat the biggest monsters, which the
// rarest choices need.
enum class Taste { price, constructs, power };

struct Click {
  Input input = Input::done;
  // The position in the zone, the center slot, or for open_viewer the seat.
  int position = 0;
  PileKind pile = PileKind::discard;  // open_viewer only

  std::string text(const Game& g) const;
};

// Whether the rules promise that the click leaves the game as it is: a zone
// that does not answer the mode, a position past the end, a button that
// means nothing in the mode, or an input that only looks.
bool must_be_ignored(const Game& g, const HeadlessBoard& board, const Click& click);

// Carries the click out as the window would.
void give(Game& g, HeadlessBoard& board, const Click& click);

class RandomPerson {
 public:
  explicit RandomPerson(std::uint64_t seed);

  // An input for the game as it stands. Redo Turn and New Game throw the
  // turn away, so they are only pressed when `may_throw_away` says so.
  Click choose(const Game& g, const HeadlessBoard& board, bool may_throw_away);
  // Any input at all, often one that must be ignored.
  Click stray(const Game& g, const HeadlessBoard& board);

 private:
  Click answer(const Game& g, const HeadlessBoard& board);
  int stray_position(int extent);
  bool chance(int one_in) { return pick(one_in) == 0; }
  int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::mt19937_64 rng_;
  Taste taste_;
};

}  // namespace zarnith::test
