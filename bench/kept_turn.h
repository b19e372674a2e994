// A turn file kept beside the benchmarks, loaded into a game between
// computer players the way `zarnith-sim turn` loads one, and put back to that
// state (the generator included) before every timed run, so each run
// searches exactly the same positions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "ai/search.h"
#include "engine/headless_board.h"
#include "engine/turn_file.h"
#include "large_pages.h"
#include "state/game.h"
#include "state/turn_file.h"

namespace zarnith {

struct KeptTurn {
  HeadlessBoard board;
  Game g;
  SearchPlayer player{bench_memory()};
  TurnFile file;
  std::mt19937_64 dice;
  std::string error;  // empty when the file was read

  // `name` is relative to the benchmarks' folder, e.g. "positions/x_4p.txt".
  KeptTurn(const char* name, int players, std::uint64_t seed) : g(board, seed), dice(g.rng) {
    const auto path = std::filesystem::path(ZARNITH_BENCH_DIR) / name;
    const TurnFileRead read = read_turn_file(path, players);
    if (!read.ok) {
      error = "cannot read " + path.string() + ": " + read.why;
      return;
    }
    file = read.file;
    g.human_seat = kNoSeat;
    seat_computer_players(g, player);
    for (int s = 0; s < players; ++s) g.player_names[s] = "Seat";
    reset();
  }

  void reset() {
    restore_turn_file(g, file);
    g.rng = dice;
  }
};

}  // namespace zarnith
