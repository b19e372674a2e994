#include "state/game.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/board.h"
#include "engine/display.h"

namespace zarnith {

Game::Game(Board& b, std::uint64_t seed) : board(b), rng(seed) {}

Game::Game(Board& b) : board(b), rng(std::random_device{}()) {}

std::int16_t read_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = std::min<long>(value * 10 + (text[i] - '0'), 1L << 20);
  }
  if (negative) value = -value;
  return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

int pile_length(Game& g, const PlayerPile& pile, int seat) {
  if (seat > 5) diagnostic(g, join("Index: ", seat));
  const Pile& row = pile[static_cast<std::size_t>(seat)];
  // A row past 400 cards means cards are being made from nothing somewhere:
  // say so once per card beyond, with the sizes that help find the leak.
  for (int count = 401; count <= row.n; ++count) {
    diagnostic(g, join("Blown up... looking for index ", seat));
    diagnostic(g, join("Hand size: ", g.hand[static_cast<std::size_t>(seat)].n));
    diagnostic(g, join("Discard size: ", g.discard[static_cast<std::size_t>(seat)].n));
    diagnostic(g, join("Deck size: ", g.deck[static_cast<std::size_t>(seat)].n));
  }
  return row.n;
}

}  // namespace zarnith
