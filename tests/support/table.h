// A game on a headless board, and a few lines to set up a precise position:
//   Table t(2);                     // two seats, the person at seat 0
//   t.hand(0, {cards::novice, cards::vesk});
//   t.g.turn_runes = 4;
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ai/level_players.h"
#include "engine/computer_player.h"
#include "engine/headless_board.h"
#include "state/game.h"

namespace zarnith::test {

// Few actions and deals for Expert, so that a test weighs in a blink.
ExpertPlan quick_expert_plan();

struct Table {
  HeadlessBoard board;
  // One player of each level, Expert on the quick plan; every seat plays at
  // Normal unless a test seats another.
  LevelPlayers levels;
  Game g;

  // An empty position for `players` seats: empty piles, an empty center row
  // (-1), full stocks, a pool of 90, seat 0 to play in "action".
  explicit Table(int players = 2, std::uint64_t seed = 1);

  // Replaces a seat's pile with these cards, in order.
  Table& hand(int seat, std::initializer_list<CardId> cards);
  Table& deck(int seat, std::initializer_list<CardId> cards);
  Table& discard(int seat, std::initializer_list<CardId> cards);
  Table& played(int seat, std::initializer_list<CardId> cards);
  // Constructs with their used values (0 unless given).
  Table& constructs(int seat, std::initializer_list<CardId> cards,
                    std::initializer_list<std::int16_t> used = {});
  // Center slots 0.. in order; the rest of 0-5 are left as they were.
  Table& center(std::initializer_list<CardId> cards);
  Table& center_deck(std::initializer_list<CardId> cards);
  Table& banished(std::initializer_list<CardId> cards);
  // No person at the board: every seat is a computer seat.
  Table& computers_only();
};

// A table whose game is dealt from settings asking for `players` seats.
struct Dealt : Table {
  explicit Dealt(std::string players, std::uint64_t seed = 1, std::string honor = "90");
};

// Seat 1, a computer seat, to move; the person sits at seat 0 unless a test
// says otherwise.
struct ComputerToMove : Table {
  explicit ComputerToMove(int players = 2, std::uint64_t seed = 1) : Table(players, seed) {
    g.current_player = 1;
  }
};

// A game with no person at the board, played from the deal to the winners
// by pressing Continue after every computer turn; it stops after `turn_limit`
// turns instead of hanging the suite.
struct AiGame : Table {
  AiGame(int players, std::uint64_t seed);
  void play(int turn_limit = 1000);
  int turns = 0;
};

// A place that thinks about nothing: a computer seat's step is left due,
// for a test to ask a player about or to carry out itself.
struct NoThinking : ThinkingPlace {
  void think(Game&) override {}
};

// A 2-player game between Normal seats after some turns, the next seat's
// first step that is not forced due.
struct MidGame : AiGame {
  NoThinking place;
  MidGame(std::uint64_t seed, int played_turns);
};

void set_pile(Pile& p, std::initializer_list<CardId> cards);
std::vector<CardId> cards_of(const Pile& p);

}  // namespace zarnith::test
